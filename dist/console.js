// The stand-in page: calls one shell command and shows its reply or its error.
"use strict";

function showReply(text, failed) {
  const reply = document.getElementById("reply");
  reply.textContent = text;
  reply.classList.toggle("failed", failed);
}

async function callCommand(event) {
  event.preventDefault();
  const command = document.getElementById("command").value.trim();
  let args;
  try {
    const text = document.getElementById("args").value.trim();
    args = text === "" ? {} : JSON.parse(text);
  } catch (error) {
    showReply("Arguments are not valid JSON: " + error.message, true);
    return;
  }
  if (!window.desktop) {
    showReply("This page is not running inside the desktop shell.", true);
    return;
  }
  try {
    const value = await window.desktop.invoke(command, args);
    showReply(JSON.stringify(value, null, 2), false);
  } catch (error) {
    showReply(String(error), true);
  }
}

document.getElementById("call").addEventListener("submit", callCommand);
