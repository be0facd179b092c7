// The leader board page: asks the program for the board twice a second and draws it when it changed. Every text the
// board carries goes into the page as text (textContent), never as markup. The figures (place, score, to par,
// thru, start, move, the cards) come computed from the program; the page only lays them out.
"use strict";

(function () {
  const pollMs = 500;
  const fetchLimitMs = 4000;
  let etag = "";
  let shown = 0;

  function el(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function safeColour(value, fallback) {
    return /^#[0-9a-f]{6}$/i.test(value || "") ? value : fallback;
  }

  // The board as last drawn, the player pinned on this phone (kept in the browser only) and the wall's place.
  let board = null;
  const pinKey = "pinvale-board-pinned";
  function pinned() {
    try { return window.localStorage.getItem(pinKey) || ""; } catch (e) { return ""; }
  }
  function setPinned(id) {
    try {
      if (id) window.localStorage.setItem(pinKey, id); else window.localStorage.removeItem(pinKey);
    } catch (e) { /* a browser that keeps nothing: the pin lasts until the page is left */ }
    if (board) draw(board);
  }

  function badge(className, text) {
    return el("span", "badge " + className, text);
  }

  function head(columns) {
    const thead = el("thead");
    const tr = el("tr");
    columns.forEach(function (name, i) { tr.appendChild(el("th", ["place", "name", "score", "money"][i] || "", name)); });
    thead.appendChild(tr);
    return thead;
  }

  // A game's row: place and move, the player with how far he is round (or when he starts), the score with its
  // figure against par, the money on the right.
  function gameRow(row) {
    const tr = el("tr", row.kind);
    const place = el("td", "place", row.place || "");
    // A place held while still out on the course is the place so far.
    if (row.provisional) {
      place.classList.add("provisional");
      place.title = "Still on the course: the place so far";
      place.appendChild(el("span", "mark", "*"));
    }
    if (row.move) place.appendChild(badge(row.move.charAt(0) === "\u25B2" ? "up" : "down", row.move));
    tr.appendChild(place);
    const cells = row.cells || ["", "", ""];
    const name = el("td", "name");
    name.appendChild(el("span", "who", cells[1] || ""));
    if (row.thru) name.appendChild(badge("thru", row.thru === "F" ? "F" : "thru " + row.thru));
    else if (row.start) name.appendChild(badge("start", row.start));
    tr.appendChild(name);
    const score = el("td", "score", row.score || "");
    if (row.toPar) score.appendChild(badge("topar" + (row.toPar.charAt(0) === "\u2212" ? " under" : ""), row.toPar));
    tr.appendChild(score);
    tr.appendChild(el("td", "money", row.money || ""));
    if (row.player) {
      tr.dataset.player = String(row.player);
      tr.tabIndex = 0;
      tr.addEventListener("click", function () { openCard(String(row.player)); });
      if (String(row.player) === pinned()) tr.classList.add("pinned");
    }
    return tr;
  }

  // Any other page's row: its three texts, amounts with the club's sign.
  function lineRow(row, page) {
    const tr = el("tr", row.kind);
    const cells = row.cells || ["", "", ""];
    tr.appendChild(el("td", "place", cells[0] || ""));
    tr.appendChild(el("td", "name", cells[1] || ""));
    const third = el("td", row.money ? "money" : "score", row.money || row.score || cells[2] || "");
    if (row.money && row.moneyNote) third.appendChild(el("span", "note", " " + row.moneyNote));
    tr.appendChild(third);
    // Skins of a round still on the course may change hands before it is over.
    if (row.provisional) {
      tr.classList.add("provisional");
      if (row.kind === "heading") tr.children[1].appendChild(badge("so-far", "so far: still on the course"));
    }
    if (page.kind === "money" && row.player && String(row.player) === pinned()) tr.classList.add("pinned");
    return tr;
  }

  function drawPage(page, index) {
    const section = el("section", "page");
    section.id = "page-" + index;
    section.dataset.kind = page.kind;
    section.appendChild(el("h2", "title", page.name || page.title || ""));
    const box = el("div", "rows");
    const table = el("table");
    const game = page.kind === "game";
    if (game) table.appendChild(head(["Place", "Player", "Score", "Money"]));
    else if (page.columns) table.appendChild(head(page.columns));
    const body = el("tbody");
    for (const row of page.rows || []) {
      const tr = game ? gameRow(row) : lineRow(row, page);
      tr.style.backgroundColor = safeColour(row.bg, "");
      tr.style.color = safeColour(row.fg, "");
      body.appendChild(tr);
    }
    table.appendChild(body);
    box.appendChild(table);
    section.appendChild(box);
    if (!(page.rows || []).length) section.appendChild(el("p", "empty", "Nothing to show yet"));
    if ((page.rows || []).some(function (row) { return row.provisional; }))
      section.appendChild(el("p", "legend", "* still on the course: the place so far"));
    return section;
  }

  // The card of a player of the round in play, hole by hole: par, strokes (birdies and better ringed, bogeys
  // boxed), the strokes he receives.
  function openCard(id) {
    const card = board && board.cards ? board.cards[id] : null;
    const panel = document.getElementById("card");
    if (!card) return;
    const content = el("div", "card-box");
    const top = el("div", "card-head");
    top.appendChild(el("h3", "", card.name || ""));
    const pin = el("button", "pin", pinned() === id ? "Unpin" : "Pin to this phone");
    pin.type = "button";
    pin.addEventListener("click", function () { setPinned(pinned() === id ? "" : id); openCard(id); });
    top.appendChild(pin);
    const close = el("button", "close", "Close");
    close.type = "button";
    close.addEventListener("click", function () { panel.hidden = true; });
    top.appendChild(close);
    content.appendChild(top);
    const sum = card.thru ? " \u00B7 " + (card.finished ? "F" : "thru " + card.thru) + " \u00B7 " + card.total +
      " (" + card.toPar + ") \u00B7 net " + card.net + " (" + card.netToPar + "), " + card.receivedTotal +
      (card.receivedTotal === 1 ? " stroke" : " strokes") + " received" : " \u00B7 not started";
    content.appendChild(el("p", "card-sum", "Round " + card.round + sum));
    for (const nine of [[0, 9, "Out"], [9, 18, "In"]]) {
      const table = el("table", "holes");
      const rows = { Hole: [], Par: [], Strokes: [], Received: [] };
      for (let h = nine[0]; h < nine[1]; ++h) {
        rows.Hole.push([String(h + 1), ""]);
        rows.Par.push([String(card.par[h] || ""), ""]);
        const strokes = card.strokes[h];
        rows.Strokes.push([strokes === null || strokes === undefined ? "" : String(strokes), card.marks[h] || ""]);
        const received = card.received[h];
        rows.Received.push([received ? String(received) : "", ""]);
      }
      const total = nine[2] === "Out" ? card.out : card.in;
      let receivedSum = 0;
      for (let h = nine[0]; h < nine[1]; ++h) receivedSum += card.received[h] || 0;
      for (const label of Object.keys(rows)) {
        const tr = el("tr");
        tr.appendChild(el("th", "", label));
        for (const cell of rows[label]) {
          const td = el("td", cell[1] ? "mark " + cell[1] : "");
          td.appendChild(el("span", "", cell[0]));
          tr.appendChild(td);
        }
        tr.appendChild(el("td", "sum", label === "Hole" ? nine[2] : label === "Strokes" && total ? String(total)
          : label === "Received" && receivedSum ? String(receivedSum) : ""));
        table.appendChild(tr);
      }
      content.appendChild(table);
    }
    panel.replaceChildren(content);
    panel.hidden = false;
    panel.dataset.player = id;
  }

  // Find a player: the names of the round's cards that hold the text typed.
  function findPlayers() {
    const text = document.getElementById("find").value.trim().toLowerCase();
    const list = document.getElementById("found");
    const items = [];
    if (text && board && board.cards) {
      for (const id of Object.keys(board.cards)) {
        const name = board.cards[id].name || "";
        if (!name.toLowerCase().includes(text)) continue;
        const item = el("button", "found", name);
        item.type = "button";
        item.addEventListener("click", function () {
          setPinned(id);
          document.getElementById("find").value = "";
          list.replaceChildren();
          const row = document.querySelector('tr[data-player="' + id + '"]');
          if (row) row.scrollIntoView({ block: "center" });
        });
        items.push(item);
        if (items.length >= 8) break;
      }
    }
    list.replaceChildren.apply(list, items);
  }

  // The pinned player at the top: his row of the first game that lists him, a game of the round in play first.
  function drawPinned() {
    const bar = document.getElementById("pinned");
    const id = pinned();
    const card = id && board && board.cards ? board.cards[id] : null;
    let shown = null, where = "";
    const games = (board.pages || []).filter(function (page) { return page.kind === "game"; });
    const inPlayFirst = games.filter(function (page) { return page.inPlay; })
      .concat(games.filter(function (page) { return !page.inPlay; }));
    for (const page of inPlayFirst) {
      let entry = null;
      for (const row of page.rows || []) {
        if (row.kind === "entry") entry = row;
        if (String(row.player || "") === id) { shown = Object.assign({}, entry, { thru: row.thru, start: row.start }); break; }
      }
      if (shown) { where = page.name || page.title || ""; break; }
    }
    if (!id || (!card && !shown)) { bar.replaceChildren(); bar.hidden = true; return; }
    const line = el("button", "pinned-line");
    line.type = "button";
    line.appendChild(el("span", "who", card ? card.name : ""));
    if (shown) {
      if (shown.place) line.appendChild(el("span", "place", shown.place));
      if (shown.score) line.appendChild(el("span", "score", shown.score));
      if (shown.toPar) line.appendChild(badge("topar", shown.toPar));
      if (shown.thru) line.appendChild(badge("thru", shown.thru === "F" ? "F" : "thru " + shown.thru));
      else if (shown.start) line.appendChild(badge("start", shown.start));
      line.appendChild(el("span", "where", where));
    }
    line.addEventListener("click", function () { openCard(id); });
    bar.replaceChildren(line);
    bar.hidden = false;
  }

  // A wall screen (1200 px and wider) shows one page at a time and moves on after the board's page pause, a page
  // longer than the screen a screenful at a time. A screenful shows whole rows only: the one the bottom edge would
  // cut is kept for the next, which starts with it (or with its entry's place row when it is a team member's) just
  // below the column names.
  const wall = window.matchMedia("(min-width: 1200px)");
  let wallPage = 0;
  let wallTimer = 0;
  function showWall() {
    const sections = Array.from(document.querySelectorAll("#pages section.page"));
    document.body.classList.toggle("wall", wall.matches);
    if (!wall.matches || !sections.length) return;
    wallPage = wallPage % sections.length;
    sections.forEach(function (section, i) { section.classList.toggle("current", i === wallPage); });
    document.body.dataset.wallPage = String(wallPage);
    hideCutRows();
  }
  // The rows' room on the current page: below the column names, above the bottom of the box.
  function rowRoom(box) {
    const names = box.querySelector("thead");
    const area = box.getBoundingClientRect();
    return { top: names ? names.getBoundingClientRect().bottom : area.top, bottom: area.bottom };
  }
  function hideCutRows() {
    const box = document.querySelector("#pages section.page.current .rows");
    if (!box) return;
    const room = rowRoom(box);
    box.querySelectorAll("tbody tr").forEach(function (row) {
      const r = row.getBoundingClientRect();
      row.classList.toggle("cut", r.top < room.top - 0.5 || r.bottom > room.bottom + 0.5);
    });
  }
  // The row the next screenful starts with: the first one not whole on this one, moved back to its entry's first
  // row unless that is where this screenful starts; none when every row below has been shown.
  function nextScreenRow(box) {
    const room = rowRoom(box);
    const rows = Array.from(box.querySelectorAll("tbody tr"));
    let first = -1, cut = -1;
    rows.forEach(function (row, i) {
      const r = row.getBoundingClientRect();
      if (first < 0 && r.top >= room.top - 0.5) first = i;
      if (cut < 0 && first >= 0 && r.bottom > room.bottom + 0.5) cut = i;
    });
    if (cut < 0) return null;
    let start = cut;
    while (start > 0 && !rows[start].classList.contains("entry")) start -= 1;
    if (start <= first || !rows[start].classList.contains("entry")) start = cut;
    while (start < rows.length && rows[start].classList.contains("spacer")) start += 1;
    return start < rows.length ? rows[start] : null;
  }
  function wallStep() {
    if (wall.matches) {
      const box = document.querySelector("#pages section.page.current .rows");
      const next = box ? nextScreenRow(box) : null;
      if (next) {
        box.scrollTop = box.scrollTop + (next.getBoundingClientRect().top - rowRoom(box).top);
        hideCutRows();
      } else {
        wallPage += 1;
        const now = document.querySelector("#pages section.page.current .rows");
        if (now) now.scrollTop = 0;
        showWall();
        const shown = document.querySelector("#pages section.page.current .rows");
        if (shown) shown.scrollTop = 0;
        hideCutRows();
      }
    }
    const pause = board && board.pauseSeconds > 0 ? board.pauseSeconds : 6;
    wallTimer = setTimeout(wallStep, pause * 1000);
  }
  // A board redrawn in the middle of a long page goes on from the row that was at the top, shown whole.
  function alignWallTop() {
    const box = wall.matches ? document.querySelector("#pages section.page.current .rows") : null;
    if (!box || box.scrollTop <= 0) return;
    const room = rowRoom(box);
    const top = Array.from(box.querySelectorAll("tbody tr")).find(function (row) {
      return row.getBoundingClientRect().bottom > room.top + 0.5;
    });
    if (top) box.scrollTop = box.scrollTop + (top.getBoundingClientRect().top - room.top);
    hideCutRows();
  }
  window.addEventListener("resize", hideCutRows);
  wall.addEventListener("change", showWall);

  function draw(next) {
    board = next;
    const root = document.documentElement.style;
    const colours = board.colours || {};
    root.setProperty("--panel", safeColour(colours.panel, "#fefeec"));
    root.setProperty("--alt-panel", safeColour(colours.altPanel, "#f0fbff"));
    root.setProperty("--font", safeColour(colours.font, "#000080"));
    root.setProperty("--alt-font", safeColour(colours.altFont, "#800000"));
    document.getElementById("event").textContent = board.event || "Leader Board";
    document.title = (board.event ? board.event + " - " : "") + "Leader Board";
    document.getElementById("last").textContent = board.lastScore ? "Last score " + board.lastScore : "";
    const nav = document.getElementById("games");
    const pages = document.getElementById("pages");
    const links = [];
    const sections = [];
    const scrolled = Array.from(pages.querySelectorAll(".rows")).map(function (box) { return box.scrollTop; });
    (board.pages || []).forEach(function (page, index) {
      sections.push(drawPage(page, index));
      const link = el("a", "", page.name || page.title || "Page " + (index + 1));
      link.href = "#page-" + index;
      links.push(link);
    });
    nav.replaceChildren.apply(nav, links);
    pages.replaceChildren.apply(pages, sections);
    sections.forEach(function (section, i) {
      const box = section.querySelector(".rows");
      if (box && scrolled[i]) box.scrollTop = scrolled[i];
    });
    drawPinned();
    showWall();
    alignWallTop();
    const open = document.getElementById("card");
    if (!open.hidden && open.dataset.player) openCard(open.dataset.player);
    shown = board.version || 0;
    document.body.dataset.version = String(shown);
    if (!wallTimer) wallTimer = setTimeout(wallStep, (board.pauseSeconds > 0 ? board.pauseSeconds : 6) * 1000);
  }

  function status(text, lost) {
    const node = document.getElementById("status");
    node.textContent = text;
    node.classList.toggle("lost", !!lost);
    document.body.dataset.connection = lost ? "lost" : "live";
  }

  function clock(when, seconds) {
    const parts = { hour: "numeric", minute: "2-digit", hourCycle: "h23" };
    if (seconds) parts.second = "2-digit";
    return when.toLocaleTimeString([], parts);
  }

  // The board's answer, read whole within `fetchLimitMs`: a network that stops passing data, before the answer or
  // in the middle of it, never leaves the page waiting unseen.
  async function fetchBoard(headers) {
    const abort = new AbortController();
    const timer = setTimeout(function () { abort.abort(); }, fetchLimitMs);
    try {
      const answer = await fetch("/board.json", { cache: "no-store", headers: headers, signal: abort.signal });
      const board = answer.status === 200 ? await answer.json() : null;
      return { status: answer.status, etag: answer.headers.get("ETag") || "", board: board,
               date: answer.headers.get("Date") || "" };
    } finally {
      clearTimeout(timer);
    }
  }

  // The last time the program answered; until it answers again the page says since when it has not.
  let lastContact = null;

  function lost() {
    const since = lastContact ? "since " + clock(lastContact, false) : "yet";
    status("No connection " + since + " \u2014 the board may be out of date", true);
  }

  async function poll() {
    try {
      const answer = await fetchBoard(etag ? { "If-None-Match": etag } : {});
      if (answer.status === 200) {
        etag = answer.etag;
        draw(answer.board);
      }
      if (answer.status === 200 || answer.status === 304) {
        // The program's machine's clock, as "Last score" is: a phone whose own clock is off shows no other time.
        const served = answer.date ? new Date(answer.date) : null;
        lastContact = served && !isNaN(served.getTime()) ? served : new Date();
        status("Updated " + clock(lastContact, true));
      } else {
        status("The board is not ready yet", true);
      }
    } catch (e) {
      lost();
    }
    setTimeout(poll, pollMs);
  }

  document.getElementById("find").addEventListener("input", findPlayers);
  poll();
})();
