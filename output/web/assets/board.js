// The leader board page: asks the program for the board twice a second and draws it when it changed. Every text the
// board carries goes into the page as text (textContent), never as markup.
"use strict";

(function () {
  const pollMs = 500;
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

  function drawPage(page, index) {
    const section = el("section", "page");
    section.id = "page-" + index;
    section.dataset.kind = page.kind;
    section.appendChild(el("h2", "title", page.title || ""));
    const table = el("table");
    const body = el("tbody");
    for (const row of page.rows || []) {
      const tr = el("tr", row.kind);
      tr.style.backgroundColor = safeColour(row.bg, "");
      tr.style.color = safeColour(row.fg, "");
      const cells = row.cells || ["", "", ""];
      tr.appendChild(el("td", "place", cells[0] || ""));
      const name = el("td", "name", cells[1] || "");
      if (row.thru) name.appendChild(el("span", "thru", row.thru === "F" ? "F" : "thru " + row.thru));
      tr.appendChild(name);
      tr.appendChild(el("td", "money", cells[2] || ""));
      body.appendChild(tr);
    }
    table.appendChild(body);
    section.appendChild(table);
    if (!(page.rows || []).length) section.appendChild(el("p", "empty", "Nothing to show yet"));
    return section;
  }

  function draw(board) {
    const root = document.documentElement.style;
    const colours = board.colours || {};
    root.setProperty("--panel", safeColour(colours.panel, "#fefeec"));
    root.setProperty("--alt-panel", safeColour(colours.altPanel, "#f0fbff"));
    root.setProperty("--font", safeColour(colours.font, "#000080"));
    root.setProperty("--alt-font", safeColour(colours.altFont, "#800000"));
    document.getElementById("event").textContent = board.event || "Leader Board";
    document.title = (board.event ? board.event + " - " : "") + "Leader Board";
    const nav = document.getElementById("games");
    const pages = document.getElementById("pages");
    const links = [];
    const sections = [];
    (board.pages || []).forEach(function (page, index) {
      sections.push(drawPage(page, index));
      const link = el("a", "", page.title || "Page " + (index + 1));
      link.href = "#page-" + index;
      links.push(link);
    });
    nav.replaceChildren.apply(nav, links);
    pages.replaceChildren.apply(pages, sections);
    shown = board.version || 0;
    document.body.dataset.version = String(shown);
  }

  function status(text, lost) {
    const node = document.getElementById("status");
    node.textContent = text;
    node.classList.toggle("lost", !!lost);
  }

  function clock() {
    return new Date().toLocaleTimeString([], { hour: "2-digit", minute: "2-digit", second: "2-digit" });
  }

  async function poll() {
    try {
      const headers = etag ? { "If-None-Match": etag } : {};
      const answer = await fetch("/board.json", { cache: "no-store", headers: headers });
      if (answer.status === 200) {
        const board = await answer.json();
        etag = answer.headers.get("ETag") || "";
        draw(board);
        status("Updated " + clock());
      } else if (answer.status === 304) {
        status("Updated " + clock());
      } else {
        status("The board is not ready yet", true);
      }
    } catch (e) {
      status("No connection to the club's board; trying again", true);
    }
    setTimeout(poll, pollMs);
  }

  poll();
})();
