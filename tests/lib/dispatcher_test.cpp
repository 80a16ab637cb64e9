/*
 * Runs command entries on hand-built requests and compares the answers that reach the reply sink.
 * Argument kinds come first, then bodies that throw, then the command table, and last the whole
 * path through a headless shell. A synchronous entry answers before it returns, so its result is
 * read at once, while an asynchronous one is awaited through a promise. Answers caught by a sink
 * are JSON text, so a string keeps its quotes there, whereas the shell's reply gives the plain
 * value.
 */
#include "src/lib/dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/organization_selection.h"
#include "src/desktop/alerts.h"
#include "src/desktop/call_windows.h"
#include "src/desktop/device_names.h"
#include "src/mention_notice/notice_window.h"
#include "src/screen_capture/capture_sessions.h"
#include "src/share_audio/audio_commands.h"

namespace teamloft {
namespace {

using platform::CommandRequest;
using platform::InvokeBody;
using platform::ReplyHandle;

// The defaults stand for "no answer came": a failure with empty text, which differs from a real
// failure, whose text begins with a quote.
struct Answer {
  bool ok = false;
  std::string text;
};

// Runs one synchronous entry on a request built from `args` (JSON text, or raw bytes).
Answer call(void (*run)(CommandRequest&&), const std::string& name, InvokeBody body) {
  // The sink writes to this local by reference, so the entry must reply before run returns. An
  // entry that may reply later needs call_async, or its sink would write to a dead variable.
  Answer answer;
  CommandRequest request;
  request.command = name;
  request.body = std::move(body);
  request.webview_label = "main";
  request.reply = ReplyHandle([&](bool ok, std::string text) { answer = {ok, std::move(text)}; });
  run(std::move(request));
  return answer;
}

// The arguments are parsed here, so they must be valid JSON, though not necessarily an object: the
// rows also pass an array.
Answer call_json(void (*run)(CommandRequest&&), const std::string& name, const std::string& args) {
  return call(run, name, InvokeBody{Json::parse(args)});
}

// Bodies that echo what they received, so each kind's accepted value is visible.
Result<Json> echo_text(std::string v) {
  return Json(v);
}
Result<Json> echo_optional_text(std::optional<std::string> v) {
  // The marker keeps "no value" apart from every real one. A missing key and an explicit null both
  // end here.
  return v ? Json(*v) : Json("<absent>");
}
Result<Json> echo_flag(bool v) {
  return Json(v);
}
Result<Json> echo_optional_flag(std::optional<bool> v) {
  return v ? Json(*v) : Json("<absent>");
}
Result<std::uint64_t> echo_unsigned(std::uint64_t v) {
  // Returned as a number and not as Json, so the rows also check that a result as large as
  // 18446744073709551615 is written without loss.
  return v;
}
Result<Json> echo_json(Json v) {
  return v;
}
Result<Json> echo_optional_json(std::optional<Json> v) {
  // A null for the optional kind counts as no value, so it comes back as the marker and not as
  // null.
  return v ? *v : Json("<absent>");
}
Result<Json> echo_map(std::optional<TextMap> v) {
  return v ? Json(*v) : Json("<absent>");
}
Result<Json> echo_notice(Notice v) {
  // One member is enough to show that the object was taken apart.
  return Json(v.message);
}
Result<Json> echo_channel(platform::ByteChannel v) {
  // The id is a number by now: "__CHANNEL__:17" comes back as 17, without quotes.
  return Json(v.id);
}
Result<Nothing> two_texts(std::string, std::string) {
  // A result without a value is answered as null.
  return Nothing{};
}
Result<Nothing> no_values() {
  return Nothing{};
}

// A null `answer` means that the exact text is not compared; the row then checks `ok` and, for a
// refusal, that the text is a JSON string.
struct Case {
  const char* name;
  void (*run)(CommandRequest&&);
  const char* args;
  bool ok;
  const char* answer;
};

// The message looks like an identifier in braces and capitals, and the row expects it back exactly
// so, neither trimmed nor put in lower case.
constexpr char kNotice[] =
    R"({"org":"67e55044-10b1-426f-9247-bb680e5fe0c8","organizationName":"Acme","user":"67e55044-10b1-426f-9247-bb680e5fe0c9","channel":"general","message":"{67E55044-10B1-426F-9247-BB680E5FE0CA}","author":"Ann","channelName":"General","theme":""})";

// The kinds differ mainly in how they take null and absence. Flag refuses null while OptionalFlag
// reads it as no value, and JsonValue accepts null but not a missing key. Unsigned goes by how the
// number is written: 2 passes, 2.0 and 2e0 do not. Arguments that are not an object count as
// having no keys.
TEST(ArgumentExtraction, EveryKindAcceptsAndRefusesAsTheTableSays) {
  // The template arguments are the body and then one kind with its key for each parameter. What is
  // kept is a plain function pointer, so all rows fit one table whatever their bodies take.
  const auto text = sync_command<echo_text, Text<"k">>("cmd_text").run;
  const auto opt_text = sync_command<echo_optional_text, OptionalText<"k">>("cmd").run;
  const auto flag = sync_command<echo_flag, Flag<"k">>("cmd").run;
  const auto opt_flag = sync_command<echo_optional_flag, OptionalFlag<"k">>("cmd").run;
  const auto number = sync_command<echo_unsigned, Unsigned<"k">>("cmd").run;
  const auto value = sync_command<echo_json, JsonValue<"k">>("cmd").run;
  const auto opt_value = sync_command<echo_optional_json, OptionalJson<"k">>("cmd").run;
  const auto map = sync_command<echo_map, OptionalTextMap<"k">>("cmd").run;
  const auto notice = sync_command<echo_notice, NoticeArg<"k">>("cmd").run;
  const auto channel = sync_command<echo_channel, Channel<"k">>("cmd").run;

  // Kept in a named string because the row stores just a pointer to its characters; a temporary
  // would be gone before the loop reads it.
  const std::string notice_args = std::string(R"({"k":)") + kNotice + "}";
  const std::vector<Case> cases{
      {"text", text, R"({"k":" a "})", true, R"(" a ")"},
      {"text absent", text, R"({})", false, R"("command cmd_text missing required key k")"},
      {"text null", text, R"({"k":null})", false,
       R"("invalid args `k` for command `cmd_text`: invalid type: null, expected a string")"},
      {"text number", text, R"({"k":1})", false,
       R"("invalid args `k` for command `cmd_text`: invalid type: integer `1`, expected a string")"},
      {"arguments not an object", text, R"([1])", false,
       R"("command cmd_text missing required key k")"},
      {"optional text", opt_text, R"({"k":"x"})", true, R"("x")"},
      {"optional text absent", opt_text, R"({})", true, R"("<absent>")"},
      {"optional text null", opt_text, R"({"k":null})", true, R"("<absent>")"},
      {"optional text wrong", opt_text, R"({"k":false})", false, nullptr},
      {"flag", flag, R"({"k":false})", true, "false"},
      {"flag as text", flag, R"({"k":"true"})", false, nullptr},
      {"flag null", flag, R"({"k":null})", false, nullptr},
      {"optional flag null", opt_flag, R"({"k":null})", true, R"("<absent>")"},
      {"optional flag", opt_flag, R"({"k":true})", true, "true"},
      {"optional flag as number", opt_flag, R"({"k":1})", false, nullptr},
      {"unsigned", number, R"({"k":2})", true, "2"},
      {"unsigned zero", number, R"({"k":0})", true, "0"},
      {"unsigned max", number, R"({"k":18446744073709551615})", true, "18446744073709551615"},
      {"unsigned fraction", number, R"({"k":2.0})", false, nullptr},
      {"unsigned exponent", number, R"({"k":2e0})", false, nullptr},
      {"unsigned negative", number, R"({"k":-1})", false, nullptr},
      {"unsigned beyond 64 bits", number, R"({"k":18446744073709551616})", false, nullptr},
      {"unsigned as text", number, R"({"k":"2"})", false, nullptr},
      {"json value null", value, R"({"k":null})", true, "null"},
      {"json value object keys sorted", value, R"({"k":{"b":1,"a":2}})", true, R"({"a":2,"b":1})"},
      {"json value absent", value, R"({})", false, nullptr},
      {"optional json null", opt_value, R"({"k":null})", true, R"("<absent>")"},
      {"optional json", opt_value, R"({"k":[1]})", true, "[1]"},
      {"text map", map, R"({"k":{"b":"2","a":"1"}})", true, R"({"a":"1","b":"2"})"},
      {"text map null", map, R"({"k":null})", true, R"("<absent>")"},
      {"text map non-string member", map, R"({"k":{"a":1}})", false, nullptr},
      {"text map not an object", map, R"({"k":["a"]})", false, nullptr},
      {"notice object", notice, notice_args.c_str(), true,
       R"("{67E55044-10B1-426F-9247-BB680E5FE0CA}")"},
      {"notice null", notice, R"({"k":null})", false, nullptr},
      {"notice text", notice, R"({"k":"x"})", false,
       R"("invalid args `k` for command `cmd`: invalid type: string \"x\", expected struct Notice")"},
      {"channel", channel, R"({"k":"__CHANNEL__:17"})", true, "17"},
      {"channel not a reference", channel, R"({"k":"17"})", false,
       R"("invalid channel value `17`, expected a string in the `__CHANNEL__:ID` format")"},
      {"channel without id", channel, R"({"k":"__CHANNEL__:"})", false, nullptr},
      {"channel id not a number", channel, R"({"k":"__CHANNEL__:x1"})", false, nullptr},
      {"channel number", channel, R"({"k":17})", false, nullptr},
      {"extra members ignored", text, R"({"k":"v","other":1})", true, R"("v")"},
  };
  for (const auto& c : cases) {
    // The refusals quote the command's name, so the request must carry the name the entry was made
    // with and the expected text contains.
    const std::string name = c.run == text ? "cmd_text" : "cmd";
    const Answer answer = call_json(c.run, name, c.args);
    EXPECT_EQ(answer.ok, c.ok) << c.name << ": " << answer.text;
    // Rows without an expected text must not be compared, since the pointer is null.
    if (c.answer) {
      EXPECT_EQ(answer.text, c.answer) << c.name;
    }
    if (!c.ok) {
      // Searching backwards from position 0 can match only at the start, so this tests whether the
      // first character is a quote.
      EXPECT_EQ(answer.text.rfind('"', 0), 0u) << c.name;  // failures are JSON strings
    }
  }
}

// Arguments are read in the order of the parameters and the first failure ends the reading. With
// "{}" both keys are missing and "first" is named; once it is given, "second" is.
TEST(ArgumentExtraction, FirstMissingKeyIsNamedAndBytesAreRefusedPerKey) {
  const auto run = sync_command<two_texts, Text<"first">, Text<"second">>("two").run;
  EXPECT_EQ(call_json(run, "two", "{}").text, R"("command two missing required key first")");
  EXPECT_EQ(call_json(run, "two", R"({"first":"x"})").text,
            R"("command two missing required key second")");
  EXPECT_EQ(call_json(run, "two", R"({"first":"x","second":"y"})").text, "null");

  InvokeBody bytes;
  // Storing a string instead of parsed JSON makes this a bytes payload, in which no key can be
  // looked up.
  bytes.value = std::string("\x01\x02", 2);
  EXPECT_EQ(
      call(run, "two", bytes).text,
      R"("command two expected a value for key first but the IPC call used a bytes payload")");
  // A command that reads no page argument does not care what the arguments are.
  const auto none = sync_command<no_values>("none").run;
  // The same payload that was refused above passes here, as there is no key to look for.
  EXPECT_EQ(call(none, "none", bytes).text, "null");
  EXPECT_EQ(call_json(none, "none", "[1,2]").text, "null");
}

// Bodies that fail by an exception instead of a value, at every point a body can.
Result<Json> throws_at_once(std::string) {
  throw std::runtime_error("sync failure");
}
Result<Json> throws_something_odd(std::string) {
  // An int is not derived from std::exception, so a handler for that type alone would let it
  // through.
  throw 7;
}
platform::Task<Result<Json>> throws_before_waiting(std::string) {
  throw std::runtime_error("async failure");
  // Never reached, but needed: co_return makes this function a coroutine. Without it the exception
  // would leave the call itself, before there was a task to carry it.
  co_return Json();
}
platform::Task<Result<Json>> throws_after_waiting(std::string) {
  // The wait moves the throw past the first suspension point, where the code that started the task
  // may no longer be on the stack to catch it.
  co_await platform::sleep_for(std::chrono::milliseconds(0));
  throw std::logic_error("late failure");
}
// The counterpart that succeeds: it shows that a wait alone does not turn an answer into a
// failure.
platform::Task<Result<Json>> answers_after_waiting(std::string value) {
  co_await platform::sleep_for(std::chrono::milliseconds(0));
  co_return Json(value);
}

// Runs one asynchronous entry and waits (with a catch-all deadline) for its one answer; counts
// every answer that reaches the sink.
Answer call_async(void (*run)(CommandRequest&&), const std::string& args, int& answers) {
  // Shared with the sink, so the promise still exists if the answer comes after the deadline, when
  // this function has returned.
  auto answered = std::make_shared<std::promise<Answer>>();
  CommandRequest request;
  request.command = "task";
  request.body = InvokeBody{Json::parse(args)};
  request.webview_label = "main";
  request.reply = ReplyHandle([answered, &answers](bool ok, std::string text) {
    // Counted before the promise is set. The waiting thread therefore sees the first answer's
    // count once it has the result, and a second answer is counted even though setting the promise
    // again throws.
    ++answers;
    answered->set_value({ok, std::move(text)});
  });
  auto future = answered->get_future();
  run(std::move(request));
  // The deadline turns a lost answer into a test failure; the empty answer returned then matches
  // no expected text.
  if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "no answer within 10 s";
    return {};
  }
  return future.get();
}

TEST(Dispatcher, ABodyThatThrowsIsAnsweredOnceAndTheProcessGoesOn) {
  // The one text expected for every kind of throw below. The exception's own words, such as "sync
  // failure", must not appear in the answer.
  const std::string failed = platform::write_json(Json(kCommandFailed));
  for (auto run : {sync_command<throws_at_once, Text<"v">>("sync").run,
                   sync_command<throws_something_odd, Text<"v">>("sync").run}) {
    int answers = 0;
    CommandRequest request;
    request.body = InvokeBody{Json{{"v", "x"}}};
    request.reply = ReplyHandle([&](bool ok, std::string text) {
      ++answers;
      EXPECT_FALSE(ok);
      EXPECT_EQ(text, failed);
    });
    // The exception has to be turned into an answer inside the entry, as it would otherwise end up
    // in the caller's code.
    EXPECT_NO_THROW(run(std::move(request)));
    // Exactly one: zero would leave the page waiting, and two would mean that both the failure and
    // something else were reported.
    EXPECT_EQ(answers, 1);
  }

  struct Case {
    void (*run)(CommandRequest&&);
    bool ok;
    std::string text;
  };
  // A throw before the first wait, one after it, and a plain success, all through the same
  // wrapper.
  const std::vector<Case> cases{
      {async_command<throws_before_waiting, Text<"v">>("task").run, false, failed},
      {async_command<throws_after_waiting, Text<"v">>("task").run, false, failed},
      {async_command<answers_after_waiting, Text<"v">>("task").run, true, R"("x")"},
  };
  for (const auto& c : cases) {
    int answers = 0;
    const Answer answer = call_async(c.run, R"({"v": "x"})", answers);
    EXPECT_EQ(answer.ok, c.ok);
    EXPECT_EQ(answer.text, c.text);
    // Nothing else reaches the page later.
    auto pause = platform::spawn_task([]() -> platform::Task<void> {
      // A short pause in which a wrongly sent second answer could still arrive.
      co_await platform::sleep_for(std::chrono::milliseconds(5));
    });
    // The count is read after the pause has ended. The 60 seconds are an upper bound for a slow
    // machine, not the expected time.
    platform::join_task_blocking(pause, std::chrono::seconds(60));
    EXPECT_EQ(answers, 1);
  }
}

// Looks up real names and near misses: one character short, one too many, and the right length
// with other letters or another case. A lookup that compared just a prefix or the length would
// accept some of them.
TEST(CommandTable, NamesMatchExactlyByLength) {
  for (const char* name : {"idle_seconds", "shared_select_organization", "shared_request",
                           "desktop_startup", "cleanup_update_downloads"}) {
    ASSERT_TRUE(find_command(name)) << name;
    // A non-null result could still be the wrong entry, so the name found is compared too.
    EXPECT_EQ(find_command(name)->name, name);
  }
  for (const char* name : {"idle_second", "idle_secondsX", "Idle_seconds", "IDLE_SECONDS",
                           "shared_select_organizatio", "shared_select_organizationX",
                           "abcdefghijklm", "shared_reques", "", "plugin:event|listen"}) {
    EXPECT_FALSE(find_command(name)) << name;
  }
  // These totals change with the table: a new command raises 41, and a synchronous one also raises
  // the 22 below. The remaining 19 entries have some other mode.
  EXPECT_EQ(command_table().size(), 41u);
  std::size_t sync = 0;
  // Each comparison gives true or false, which adds 1 or 0.
  for (const auto& entry : command_table()) sync += entry.mode == CommandMode::Sync;
  EXPECT_EQ(sync, 22u);
  // Two synchronous bodies run on the command lane's own thread, in their place in the order;
  // asynchronous commands take their first steps in that order before they wait (the leave
  // takes its place among the session's steps, then waits for the keyring as a task).
  EXPECT_EQ(find_command("desktop_device_names")->run,
            (lane_command<desktop_device_names, AppArg, WindowArg, Text<"userId">,
                          OptionalTextMap<"names">, StateArg<collaboration::CollaborationState>>("")
                 .run));
  // The pointer is fixed by the wrapper, the body, and the kinds and keys in their order. Changing
  // any of these in the table without changing it here makes the comparison fail.
  EXPECT_EQ(find_command("direct_call_alert")->run,
            (lane_command<direct_call_alert, AppArg, WindowArg, Flag<"ringing">, Text<"caller">>("")
                 .run));
  // The kinds must stand in the order of the body's parameters, here the window before the app,
  // unlike in the alert above.
  EXPECT_EQ(find_command("screen_capture_start")->run,
            (staged_command<screen_capture_start, WindowArg, AppArg, Text<"picker">, Text<"source">,
                            Text<"session">, Channel<"frames">, StateArg<Captures>>("")
                 .run));
  EXPECT_EQ(find_command("screen_audio_start")->run,
            (staged_command<screen_audio_start, WindowArg, Text<"session">, Channel<"frames">,
                            StateArg<Captures>>("")
                 .run));
  // Takes no argument from the page, just the shared state, so a missing key can't make it fail.
  EXPECT_EQ(find_command("shared_leave_organization")->run,
            (staged_command<collaboration::shared_leave_organization,
                            StateArg<collaboration::CollaborationState>>("")
                 .run));
  // The commands that make or show windows do that work in the page's order, on the main thread.
  EXPECT_EQ(find_command("open_call_window")->run,
            (staged_command<open_call_window, AppArg, WindowArg, Text<"org">, Text<"id">,
                            OptionalText<"target">, Text<"theme">, Flag<"focus">>("")
                 .run));
  EXPECT_EQ(find_command("open_meeting_window")->run,
            (staged_command<open_meeting_window, AppArg, Text<"org">, Text<"channel">,
                            Flag<"video">, Text<"id">, OptionalText<"theme">>("")
                 .run));
  EXPECT_EQ(find_command("show_mention_notice")->run,
            (staged_command<show_mention_notice, AppArg, WindowArg, NoticeArg<"notice">,
                            StateArg<Notices>>("")
                 .run));
}

// Goes through the real handler instead of calling entries directly. For a name that is not in the
// table the answer must be the shell's own, so the dispatcher has to leave such a request to it.
TEST(Dispatcher, UnknownNamesReachTheShellsNotFoundAnswer) {
  platform::headless::HeadlessApp shell;
  auto* backend = shell.backend;
  // Set before the window opens and the first command is sent, so that every request below passes
  // through the dispatcher.
  shell.app->set_command_handler(dispatch_command);
  ASSERT_TRUE(shell.open("main"));

  // Near misses again: one character too many, a name unlike the others, and a capital letter.
  for (const char* name : {"idle_seconds_", "abcdefghijklm", "Idle_seconds"}) {
    auto reply = backend->invoke_and_wait("main", name);
    // Stops the test if no reply came, since the next line reads through it.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->value(), std::string("Command ") + name + " not found");
  }
  // An asynchronous command with a missing argument is handled, and rejected when it runs.
  auto reply = backend->invoke_and_wait("main", "shared_request", Json{{"path", "/me"}});
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  // "path" was given and "method" was not, so the refusal names the key that is absent.
  EXPECT_EQ(reply->value(), "command shared_request missing required key method");
  // A command without a body in this version says so, after its arguments were read.
  reply = backend->invoke_and_wait("main", "show_annotation_overlay",
                                   Json{{"shareId", "x"}, {"display", 1.5}});
  ASSERT_TRUE(reply);
  // "shareId" is accepted, then 1.5 is refused because a whole number is required. The page gets
  // this argument error, so the command's own answer is not reached.
  EXPECT_EQ(reply->value(),
            "invalid args `display` for command `show_annotation_overlay`: invalid type: floating "
            "point `1.5`, expected u64");
}

}  // namespace
}  // namespace teamloft
