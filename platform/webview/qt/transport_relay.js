// The web channel's transport lives in an isolated script world, out of reach of every script of
// the document itself. This relay runs in that world and, for the application's own pages only,
// passes the transport's messages to the bridge in the document's world as events on the
// document, synchronously and in order. A document of any other origin thus has no transport to
// speak over, and a message that was sent for an earlier document and lands in it is read by
// no one.
"use strict";

(function relayTransport() {
  const here = new URL(location.href);
  if (here.protocol !== "app:" || here.hostname !== "localhost") return;
  if (here.port !== "" || here.username !== "" || here.password !== "") return;
  if (typeof qt === "undefined" || !qt.webChannelTransport) return;
  const transport = qt.webChannelTransport;
  transport.onmessage = (message) => {
    document.dispatchEvent(new CustomEvent("desktop-transport-receive", { detail: message.data }));
  };
  // Each send is cancelled once handled, which tells the bridge that a relay is there.
  document.addEventListener("desktop-transport-send", (event) => {
    event.preventDefault();
    if (typeof event.detail === "string") transport.send(event.detail);
  });
})();
