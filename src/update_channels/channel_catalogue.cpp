#include "src/update_channels/channel_catalogue.h"

#include <set>

#include "src/update_channels/release_version.h"
#include "src/update_channels/update_settings.h"

namespace teamloft::updates {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The document as read, keeping every member of an object, repeated ones included, so that the
// catalogue's rules on repeated members can be applied where they matter and nowhere else.
struct Node {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  explicit Node(Kind kind_in = Kind::Null) : kind(kind_in) {}
  Kind kind;
  std::string text;
  std::vector<std::string> keys;  // objects: member names, in order
  std::vector<Node> items;        // arrays: elements; objects: member values, in order
};

// Builds the tree from the JSON reader's events and refuses nesting at the limit.
class TreeBuilder final : public nlohmann::json_sax<platform::Json> {
 public:
  Node root;

  bool null() override { return add(Node{}); }
  bool boolean(bool) override { return add(Node{Node::Kind::Boolean}); }
  bool number_integer(number_integer_t) override { return add(Node{Node::Kind::Number}); }
  bool number_unsigned(number_unsigned_t) override { return add(Node{Node::Kind::Number}); }
  bool number_float(number_float_t, const string_t&) override {
    return add(Node{Node::Kind::Number});
  }
  bool string(string_t& value) override {
    Node node{Node::Kind::String};
    node.text = std::move(value);
    return add(std::move(node));
  }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Node::Kind::Object); }
  bool key(string_t& name) override {
    open_.back()->keys.push_back(std::move(name));
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Node::Kind::Array); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool add(Node node) {
    if (open_.empty()) {
      root = std::move(node);
      return true;
    }
    open_.back()->items.push_back(std::move(node));
    return true;
  }
  bool open(Node::Kind kind) {
    if (open_.size() + 1 >= kCatalogNestingLimit) return false;
    Node* node;
    if (open_.empty()) {
      root = Node{kind};
      node = &root;
    } else {
      open_.back()->items.push_back(Node{kind});
      node = &open_.back()->items.back();
    }
    // A parent's element list never grows while one of its children is open, so the pointers
    // held here stay valid.
    open_.push_back(node);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Node*> open_;
};

platform::Error rejected(std::string why) {
  return platform::error(std::move(why));
}

// The one value of a member the reader uses: nothing when absent, a rejection when repeated.
platform::Result<const Node*> sole_member(const Node& object, std::string_view name) {
  const Node* found = nullptr;
  for (std::size_t i = 0; i < object.keys.size(); ++i) {
    if (object.keys[i] != name) continue;
    if (found) return rejected("duplicate field " + std::string(name));
    found = &object.items[i];
  }
  return found;
}

platform::Result<std::string> required_text(const Node* node, std::string_view name) {
  if (!node) return rejected("missing field " + std::string(name));
  if (node->kind != Node::Kind::String) return rejected("not a string: " + std::string(name));
  return node->text;
}

platform::Result<std::optional<std::string>> optional_text(const Node* node) {
  if (!node || node->kind == Node::Kind::Null) return std::optional<std::string>();
  if (node->kind != Node::Kind::String) return rejected("version is not a string or null");
  return std::optional<std::string>(node->text);
}

platform::Result<ReleaseChannel> read_entry_fields(const Node* id, const Node* label,
                                                   const Node* version) {
  auto id_text = required_text(id, "id");
  if (!id_text) return id_text.error();
  auto label_text = required_text(label, "label");
  if (!label_text) return label_text.error();
  auto version_text = optional_text(version);
  if (!version_text) return version_text.error();
  return ReleaseChannel{std::move(*id_text), std::move(*label_text), std::move(*version_text)};
}

platform::Result<ReleaseChannel> read_entry(const Node& entry) {
  if (entry.kind == Node::Kind::Array) {
    if (entry.items.size() != 3) return rejected("an entry array holds three elements");
    // In this form the version must be present, even if null.
    return read_entry_fields(&entry.items[0], &entry.items[1], &entry.items[2]);
  }
  if (entry.kind != Node::Kind::Object) return rejected("an entry is an object or an array");
  auto id = sole_member(entry, "id");
  if (!id) return id.error();
  auto label = sole_member(entry, "label");
  if (!label) return label.error();
  auto version = sole_member(entry, "version");
  if (!version) return version.error();
  return read_entry_fields(*id, *label, *version);
}

platform::Result<const Node*> channel_list_of(const Node& root) {
  if (root.kind == Node::Kind::Array) {
    if (root.items.size() != 1) return rejected("a catalogue array holds one element");
    return &root.items.front();
  }
  if (root.kind != Node::Kind::Object) return rejected("a catalogue is an object or an array");
  auto channels = sole_member(root, "channels");
  if (!channels) return channels.error();
  if (!*channels) return rejected("missing field channels");
  return *channels;
}

// Keeps or drops one entry; the seen ids belong to one derivation of the published list.
bool keep_release_channel(const ReleaseChannel& entry, std::set<std::string>& seen,
                          std::string_view stable_version) {
  if (!is_valid_channel_id(entry.id)) return false;
  // Recorded before the version test: the first entry with an id decides alone.
  if (!seen.insert(entry.id).second) return false;
  if (entry.id == kStableChannel) return true;
  return entry.version && beta_ahead_of_stable(*entry.version, stable_version);
}

}  // namespace

platform::RecordJson ReleaseChannel::to_record() const {
  platform::RecordJson record;
  record["id"] = id;
  record["label"] = label;
  record["version"] = version ? platform::RecordJson(*version) : platform::RecordJson(nullptr);
  return record;
}

platform::Result<Catalog> parse_catalog(std::string_view body) {
  // The JSON reader would skip a byte-order mark; the document has none.
  if (body.starts_with(kByteOrderMark)) return rejected("byte-order mark");
  TreeBuilder builder;
  if (!platform::Json::sax_parse(body, &builder)) return rejected("not one JSON document");
  auto list = channel_list_of(builder.root);
  if (!list) return list.error();
  if ((*list)->kind != Node::Kind::Array) return rejected("channels is an array");
  Catalog catalog;
  for (const Node& entry : (*list)->items) {
    auto channel = read_entry(entry);
    if (!channel) return channel.error();
    catalog.channels.push_back(std::move(*channel));
  }
  return catalog;
}

platform::Result<std::vector<ReleaseChannel>> published_channels(Catalog catalog) {
  const ReleaseChannel* stable = nullptr;
  for (const auto& entry : catalog.channels) {
    if (entry.id == kStableChannel) {
      stable = &entry;
      break;
    }
  }
  // Only the first "stable" entry is consulted, even when it is unusable.
  if (!stable || !stable->version || !is_stable_release_version(*stable->version)) {
    return platform::error(kNoStableVersion);
  }
  const std::string stable_version = *stable->version;
  std::set<std::string> seen;
  std::vector<ReleaseChannel> published;
  for (auto& entry : catalog.channels) {
    if (keep_release_channel(entry, seen, stable_version)) published.push_back(std::move(entry));
  }
  return published;
}

std::string serialize_release_channels(const std::vector<ReleaseChannel>& channels) {
  platform::RecordJson list = platform::RecordJson::array();
  for (const auto& channel : channels) list.push_back(channel.to_record());
  return platform::write_json(list);
}

}  // namespace teamloft::updates
