// A group's card on a player's phone: one hole at a time, each tap saved at once. Everything the program sends is
// put in as text only (textContent), never as markup.
"use strict";

const key = location.pathname.split("/")[2] || "";
const base = "/s/" + key;
const pollMs = 5000;
const fetchLimitMs = 4000;

let card = null;        // the card as the program last sent it
let tag = "";           // its ETag
let hole = 0;           // the hole shown
const shown = {};       // player id -> hole -> the strokes this phone shows
const wanted = {};      // "player:hole" -> strokes still to save
const saving = {};      // "player:hole" -> a save is on its way
const unsure = {};      // "player:hole" -> figures sent whose answer never came: each may be stored
const notes = {};       // "player:hole" -> what changed elsewhere
let state = "loading";
let poller = 0;         // the card's poll, stopped once the link is closed

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = String(text);
  return node;
}

function setState(newState, message) {
  // A closed link stays closed: an answer still under way changes nothing.
  if (state === "closed" && newState !== "closed") return;
  state = newState;
  document.body.dataset.state = newState;
  document.getElementById("status").textContent = message;
}

function storedOf(player, h) {
  const p = card && card.players.find(x => x.id === player);
  const v = p && p.strokes ? p.strokes[h - 1] : null;
  return v === undefined ? null : v;
}

// What the program says is stored for a player's hole, when it sent that alone.
function storedIs(player, h, strokes) {
  const p = card && card.players.find(x => x.id === player);
  if (!p || !p.strokes || p.strokes[h - 1] === strokes) return;
  p.strokes[h - 1] = strokes;
  // Its net is the program's to give: none until the next card.
  if (p.net) p.net[h - 1] = null;
}

function toPar(n) {
  if (n === 0) return "E";
  return n > 0 ? "+" + n : "\u2212" + (-n);
}

// The holes in the order the group plays them: from its starting hole (a shotgun's, or the tee it starts from)
// round to the one before it.
function playingOrder() {
  const span = card.lastHole - card.firstHole + 1;
  const start = card.startHole || card.firstHole;
  const order = [];
  for (let i = 0; i < span; i++) order.push(card.firstHole + (start - card.firstHole + i) % span);
  return order;
}

function firstOpenHole() {
  const order = playingOrder();
  for (const h of order)
    if (card.players.some(p => p.strokes[h - 1] == null)) return h;
  return order[0];
}

// The link is closed: said once, the card shown as last sent, and no more asking.
function closeLink(message) {
  if (poller) clearInterval(poller);
  poller = 0;
  for (const k of Object.keys(wanted)) delete wanted[k];
  setState("closed", message);
  render();
}

const closedRound = "Scoring from phones is closed for this round: the card shows as stored at the desk.";
const noSuchLink = "This scoring link is not known: ask the desk for your group's code.";

async function timedFetch(url, options) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), fetchLimitMs);
  try {
    const answer = await fetch(url, Object.assign({signal: abort.signal, cache: "no-store", credentials: "omit"}, options || {}));
    const body = await answer.text();
    return {status: answer.status, body: body, etag: answer.headers.get("ETag") || ""};
  } finally {
    clearTimeout(timer);
  }
}

// Takes a card from the program: every hole not being saved from this phone shows what is stored.
function takeCard(next) {
  card = next;
  for (const p of card.players) {
    shown[p.id] = shown[p.id] || {};
    for (let h = 1; h <= 18; h++) {
      const k = p.id + ":" + h;
      // A closed round's card shows as stored, whatever this phone still meant to save.
      if (card.closed || (!(k in wanted) && !saving[k])) shown[p.id][h] = p.strokes[h - 1];
    }
  }
  if (!hole) hole = firstOpenHole();
  if (card.closed) closeLink(closedRound);
  else if (card.locked) setState("locked", "The card is locked at the desk: it can be read, not changed.");
  else if (state !== "lost" || Object.keys(saving).length === 0) setState("live", "Each tap is saved at once.");
  render();
}

// The players' rows are made once and then only updated: a tap never meets a button replaced under the finger
// (a press on one button and the release on its successor would be no click at all).
let rows = {};
let rowsFor = "";

function makeRows() {
  const players = document.getElementById("players");
  players.replaceChildren();
  rows = {};
  for (const p of card.players) {
    const row = el("section", "player");
    row.dataset.player = String(p.id);
    const line = el("div", "line");
    const who = el("div", "who");
    const name = el("div", "name", p.name);
    const sofar = el("div", "sofar");
    who.append(name, sofar);
    const minus = el("button", "minus", "\u2212");
    minus.type = "button";
    minus.setAttribute("aria-label", "One stroke less for " + p.name);
    const value = el("span", "value");
    const plus = el("button", "plus", "+");
    plus.type = "button";
    plus.setAttribute("aria-label", "One stroke more for " + p.name);
    minus.addEventListener("click", () => step(p.id, -1));
    plus.addEventListener("click", () => step(p.id, +1));
    line.append(who, minus, value, plus);
    const note = el("div", "note");
    row.append(line, note);
    players.append(row);
    rows[p.id] = {row, name, sofar, value, minus, plus, note};
  }
  rowsFor = card.players.map(p => p.id + ":" + p.name).join(",");
}

function render() {
  if (!card) return;
  document.body.dataset.hole = String(hole);
  const first = card.players[0];
  document.getElementById("title").textContent = "Round " + card.round + (card.start ? " \u00b7 " + card.start : "");
  document.getElementById("holeno").textContent = "Hole " + hole;
  document.getElementById("par").textContent = first ? "Par " + first.par[hole - 1] : "";
  if (rowsFor !== card.players.map(p => p.id + ":" + p.name).join(",")) makeRows();
  for (const p of card.players) {
    const k = p.id + ":" + hole;
    const r = rows[p.id];
    r.row.dataset.saving = (k in wanted || saving[k]) ? "yes" : "no";
    const played = sums(p);
    r.sofar.textContent = played.count ? toPar(played.gross - played.par) + " thru " + played.count : "not started";
    r.value.textContent = shown[p.id][hole] == null ? "\u2013" : String(shown[p.id][hole]);
    r.minus.disabled = r.plus.disabled = card.locked || card.closed || state === "closed";
    r.note.textContent = notes[k] || "";
  }
  renderTotals();
}

// What this phone shows of a player's card: strokes and par of the holes with a score.
function sums(p) {
  let gross = 0, par = 0, count = 0, out = 0, inn = 0, net = 0, netPar = 0, netCount = 0;
  for (let h = 1; h <= 18; h++) {
    const v = shown[p.id][h];
    if (v == null) continue;
    gross += v; par += p.par[h - 1]; count++;
    if (h <= 9) out += v; else inn += v;
    const n = p.net ? p.net[h - 1] : null;
    if (n != null && p.strokes[h - 1] === v) { net += n; netPar += p.par[h - 1]; netCount++; }
  }
  return {gross, par, count, out, inn, net, netPar, netCount};
}

function renderTotals() {
  const body = document.querySelector("#totals tbody");
  body.replaceChildren();
  for (const p of card.players) {
    const s = sums(p);
    const row = el("tr");
    row.dataset.player = String(p.id);
    row.append(el("td", "", p.name), el("td", "out", s.out || "\u2013"), el("td", "in", s.inn || "\u2013"),
               el("td", "gross", s.count ? s.gross : "\u2013"),
               el("td", "net", s.netCount ? toPar(s.net - s.netPar) : "\u2013"));
    body.append(row);
  }
}

function step(id, by) {
  if (card.locked || card.closed || state === "closed") return;
  const p = card.players.find(x => x.id === id);
  if (!p) return;
  const now = shown[p.id][hole];
  const par = p.par[hole - 1] || 4;
  // The first tap on an empty hole starts from its par.
  let next = now == null ? (by > 0 ? par : par - 1) : now + by;
  next = Math.min(20, Math.max(1, next));
  if (next === now) return;
  const k = p.id + ":" + hole;
  delete notes[k];
  shown[p.id][hole] = next;
  wanted[k] = next;
  render();
  save(p.id, hole);
}

async function save(player, h) {
  const k = player + ":" + h;
  if (saving[k] || !(k in wanted) || state === "closed") return;
  saving[k] = true;
  const strokes = wanted[k];
  delete wanted[k];
  document.body.dataset.pending = String(Object.keys(saving).length);
  let retry = 0;
  try {
    const answer = await timedFetch(base + "/hole", {
      method: "POST",
      headers: {"Content-Type": "application/json"},
      body: JSON.stringify({player: player, hole: h, strokes: strokes, seen: storedOf(player, h)})
    });
    if (answer.status === 200) {
      const body = JSON.parse(answer.body);
      delete saving[k];
      delete unsure[k];
      if (body.players) {
        tag = answer.etag || tag;
        takeCard(body);
      } else {
        // Stored, but the program could not read the card back: the hole as stored, the rest at the next poll.
        storedIs(player, h, body.stored);
        tag = "";
        if (!(k in wanted)) shown[player][h] = body.stored;
        if (state !== "lost" || Object.keys(saving).length === 0) setState("live", "Each tap is saved at once.");
        render();
      }
    } else if (answer.status === 409) {
      const body = JSON.parse(answer.body);
      // What is stored may be this phone's own save whose answer never came (a slow network gave up waiting, but the
      // program had stored it): then no one else changed the hole, and what the player entered since goes after it.
      const own = body.by === "phone" && (unsure[k] || []).includes(body.stored);
      delete saving[k];
      delete unsure[k];
      if (own) {
        if (!(k in wanted)) wanted[k] = strokes;
      } else {
        // Changed elsewhere: the stored value stands unless the player enters again.
        delete wanted[k];
        // Who changed it: another phone of the group, or the desk.
        const where = body.by === "phone" ? " on another phone of the group" : " at the desk";
        notes[k] = (body.stored == null ? "cleared" : "changed to " + body.stored) + where;
        shown[player][h] = body.stored;
      }
      takeCard(body.card);
    } else if (answer.status === 403) {
      delete saving[k];
      delete wanted[k];
      takeCard(JSON.parse(answer.body));
    } else if (answer.status === 410) {
      delete saving[k];
      takeCard(JSON.parse(answer.body));
    } else if (answer.status === 404) {
      delete saving[k];
      closeLink(noSuchLink);
    } else if (answer.status === 429 || answer.status === 503) {
      if (!(k in wanted)) wanted[k] = strokes;
      delete saving[k];
      retry = 1000;
    } else {
      delete saving[k];
      setState("live", "Not saved: " + answer.body);
      shown[player][h] = storedOf(player, h);
      render();
    }
  } catch (e) {
    if (!(k in wanted) && state !== "closed") wanted[k] = strokes;
    // Each figure once: a save retried through a long outage sends the same figure again and again.
    if (!(unsure[k] || []).includes(strokes)) unsure[k] = (unsure[k] || []).concat([strokes]);
    delete saving[k];
    setState("lost", "Not saved yet: no connection to the program. Trying again\u2026");
    retry = 2000;
  }
  document.body.dataset.pending = String(Object.keys(saving).length + Object.keys(wanted).length);
  if (retry) setTimeout(() => save(player, h), retry);
  else if (k in wanted) save(player, h);
}

async function poll() {
  try {
    const answer = await timedFetch(base + "/card", {headers: tag ? {"If-None-Match": tag} : {}});
    if (answer.status === 200) {
      tag = answer.etag;
      takeCard(JSON.parse(answer.body));
    } else if (answer.status === 304) {
      if (state === "lost") setState("live", "Each tap is saved at once.");
    } else if (answer.status === 410) {
      takeCard(JSON.parse(answer.body));
    } else if (answer.status === 404) {
      closeLink(noSuchLink);
    }
  } catch (e) {
    setState("lost", "No connection to the program: the scores shown may be out of date.");
  }
}

// The next or the previous hole in playing order: after 18 comes 1.
function go(by) {
  if (!card) return;
  const order = playingOrder();
  const at = Math.max(0, order.indexOf(hole));
  hole = order[((at + by) % order.length + order.length) % order.length];
  render();
  window.scrollTo(0, 0);
}

document.getElementById("prev").addEventListener("click", () => go(-1));
document.getElementById("next").addEventListener("click", () => go(+1));
document.getElementById("nexthole").addEventListener("click", () => go(+1));
poll();
poller = setInterval(poll, pollMs);
