// The page side of the shell: `window.desktop`. Runs at document creation, after
// qwebchannel.js and in the same function scope, so `QWebChannel` is local here.
"use strict";

(function installDesktop() {
  // Only the application's own pages get the object; the native side refuses other origins too.
  const here = new URL(location.href);
  if (here.protocol !== "app:" || here.hostname !== "localhost") return;
  if (here.port !== "" || here.username !== "" || here.password !== "") return;

  // The transport itself stays in an isolated world (transport_relay.js): messages cross to it
  // as events on the document. A send that no relay cancelled found no transport.
  const transport = {
    onmessage: null,
    send(text) {
      document.dispatchEvent(new CustomEvent("desktop-transport-send", { detail: text }));
    },
  };
  const probe = new CustomEvent("desktop-transport-send", { cancelable: true, detail: null });
  if (document.dispatchEvent(probe)) return;
  document.addEventListener("desktop-transport-receive", (event) => {
    if (transport.onmessage) transport.onmessage({ data: event.detail });
  });

  const pendingCalls = new Map();
  const eventHandlers = new Map();
  // Ids start at a random point for each document: replies, events and channel messages meant
  // for a document that has since navigated away then find no match here instead of the wrong
  // one (the native side and running commands outlive a navigation).
  const randomStart = () => (crypto.getRandomValues(new Uint32Array(1))[0] & 0x3fffffff) + 1;
  let nextCallId = randomStart();
  let nextHandlerId = randomStart();
  let nextChannelId = randomStart();

  function parseReply(text) {
    try {
      return JSON.parse(text);
    } catch (error) {
      return text;
    }
  }

  function onReply(callId, ok, text) {
    const call = pendingCalls.get(callId);
    if (!call) return;
    pendingCalls.delete(callId);
    const value = parseReply(text);
    if (ok) call.resolve(value);
    else call.reject(value);
  }

  // A batch of events of one name: each payload reaches each listener as an event of its own,
  // in the order the native side sent them.
  function onEvents(text) {
    const message = JSON.parse(text);
    for (const payload of message.payloads) {
      for (const id of message.handlers) {
        const handler = eventHandlers.get(id);
        if (!handler) continue;
        try {
          handler({ event: message.event, payload });
        } catch (error) {
          console.error(error);
        }
      }
    }
  }

  const bridge = new Promise((resolve) => {
    new QWebChannel(transport, (webChannel) => {
      const native = webChannel.objects.desktopBridge;
      native.replied.connect(onReply);
      native.eventsArrived.connect(onEvents);
      resolve(native);
    });
  });
  // Where this window's channels are read, with the window's secret in it: asked for, not
  // published, and answered only to a document of the application's origin.
  const channelAddress = bridge.then(
    (native) => new Promise((resolve) => native.channelAddress(resolve)),
  );

  function base64Of(bytes) {
    let text = "";
    const step = 0x8000;
    for (let at = 0; at < bytes.length; at += step) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + step));
    }
    return btoa(text);
  }

  function encodeArgs(args) {
    if (args instanceof ArrayBuffer) return { text: base64Of(new Uint8Array(args)), bytes: true };
    if (ArrayBuffer.isView(args)) {
      const view = new Uint8Array(args.buffer, args.byteOffset, args.byteLength);
      return { text: base64Of(view), bytes: true };
    }
    return { text: JSON.stringify(args === undefined ? {} : args), bytes: false };
  }

  async function invoke(command, args = {}) {
    const encoded = encodeArgs(args);
    const native = await bridge;
    return new Promise((resolve, reject) => {
      const callId = nextCallId++;
      pendingCalls.set(callId, { resolve, reject });
      native.invoke(callId, String(command), encoded.text, encoded.bytes);
    });
  }

  async function listen(event, handler) {
    const id = nextHandlerId++;
    eventHandlers.set(id, handler);
    try {
      await invoke("plugin:event|listen", { event, handler: id });
    } catch (error) {
      eventHandlers.delete(id);
      throw error;
    }
    return async function unlisten() {
      eventHandlers.delete(id);
      await invoke("plugin:event|unlisten", { event, eventId: id });
    };
  }

  function emit(event, payload) {
    return invoke("plugin:event|emit", { event, payload });
  }

  function emitTo(label, event, payload) {
    return invoke("plugin:event|emit_to", { target: label, event, payload });
  }

  // Listens from the moment it is first handed to a command, in the order the native side sends,
  // until the empty message that ends the stream. Each channel has a socket of its own, on which
  // the page asks for every message (an empty text) and the native side answers with it, so one
  // message at a time is on its way. A channel of a refused command keeps listening: a message
  // the native side had already sent would otherwise be lost to the channel's next command.
  class Channel {
    #listening = false;

    constructor(onmessage) {
      this.id = nextChannelId++;
      this.onmessage = typeof onmessage === "function" ? onmessage : () => {};
    }

    async #listen() {
      const address = await channelAddress;
      if (!address) {
        console.error(`channel ${this.id} unreachable`);
        this.#listening = false;
        return;
      }
      const socket = new WebSocket(`${address}/${this.id}`);
      socket.binaryType = "arraybuffer";
      let ended = false;
      socket.onopen = () => socket.send("");
      socket.onmessage = (event) => {
        const buffer = event.data;
        ended = buffer.byteLength === 0;
        // The next message is asked for before this one is handed on.
        if (ended) socket.close();
        else socket.send("");
        try {
          this.onmessage(buffer);
        } catch (error) {
          console.error(error);
        }
      };
      socket.onclose = () => {
        if (!ended) console.error(`channel ${this.id}: closed before its end`);
        this.#listening = false;
      };
    }

    toJSON() {
      if (!this.#listening) {
        this.#listening = true;
        this.#listen();
      }
      return "__CHANNEL__:" + this.id;
    }
  }

  Object.defineProperty(window, "desktop", {
    value: Object.freeze({ invoke, listen, emit, emitTo, Channel }),
    enumerable: true,
  });
})();
