// Credentials in the desktop session's Secret Service (GNOME Keyring, KWallet and others) through
// libsecret. Each credential is one item of the default collection, found by its target name;
// the blob is stored as the item's secret, so it never touches a plain file of ours.
#include <libsecret/secret.h>

#include <string>

#include "platform/system/credential_store.h"
#include "platform/system/linux/session_bus.h"

namespace platform {
namespace {

const SecretSchema& credential_schema() {
  // The user name is stored beside the target, but only the target identifies the credential,
  // so a read or delete finds it whatever user name it was written with.
  static const SecretSchema schema = {"org.teamloft.Credential",
                                      SECRET_SCHEMA_NONE,
                                      {
                                          {"target", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                      },
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return schema;
}

std::string describe(GError* failure, const char* operation) {
  std::string text = std::string("Secret Service ") + operation + " failed";
  if (failure != nullptr) {
    text += ": ";
    text += failure->message;
    g_error_free(failure);
  }
  return text;
}

// libsecret reaches the Secret Service through GIO's shared session-bus connection: taken
// here first, so that exit-on-close is off before libsecret ever uses it.
void prepare_session_bus() {
  if (GDBusConnection* bus = take_session_bus(nullptr)) g_object_unref(bus);
}

class SecretServiceCredentialStore final : public CredentialStore {
 public:
  SecretServiceCredentialStore() { prepare_session_bus(); }

  Result<std::optional<std::string>> read(std::string_view target) override {
    const std::string key(target);
    GError* failure = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(&credential_schema(), nullptr, &failure,
                                                            "target", key.c_str(), nullptr);
    if (failure != nullptr) return error(describe(failure, "lookup"));
    if (value == nullptr) return std::optional<std::string>();
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    std::string blob(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
    secret_value_unref(value);
    return std::optional<std::string>(std::move(blob));
  }

  Result<void> write(std::string_view target, std::string_view user_name,
                     std::string_view blob) override {
    const std::string key(target);
    const std::string user(user_name);
    const std::string label = "Teamloft credential " + key;
    SecretValue* value =
        secret_value_new(blob.data(), static_cast<gssize>(blob.size()), "application/octet-stream");
    // Writing the same attributes again replaces the item, so a target keeps one credential;
    // remove any item left under another user name first.
    GError* failure = nullptr;
    if (!clear_other_users(key, user)) {
      secret_value_unref(value);
      return error("Secret Service could not replace the credential");
    }
    const gboolean stored = secret_password_store_binary_sync(
        &credential_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr, &failure,
        "target", key.c_str(), "user", user.c_str(), nullptr);
    secret_value_unref(value);
    if (!stored || failure != nullptr) return error(describe(failure, "store"));
    return success();
  }

  Result<void> remove(std::string_view target) override {
    const std::string key(target);
    GError* failure = nullptr;
    // FALSE without an error means nothing matched, which is a success here.
    secret_password_clear_sync(&credential_schema(), nullptr, &failure, "target", key.c_str(),
                               nullptr);
    if (failure != nullptr) return error(describe(failure, "delete"));
    return success();
  }

 private:
  // True when no item under `target` carries a user name other than `user`.
  static bool clear_other_users(const std::string& target, const std::string& user) {
    GError* failure = nullptr;
    GList* items = secret_password_search_sync(&credential_schema(), SECRET_SEARCH_ALL, nullptr,
                                               &failure, "target", target.c_str(), nullptr);
    if (failure != nullptr) {
      g_error_free(failure);
      return false;
    }
    bool clean = true;
    bool other_user = false;
    for (GList* item = items; item != nullptr; item = item->next) {
      auto* retrievable = static_cast<SecretRetrievable*>(item->data);
      GHashTable* found = secret_retrievable_get_attributes(retrievable);
      const auto* name = static_cast<const char*>(g_hash_table_lookup(found, "user"));
      if (name == nullptr || user != name) other_user = true;
      g_hash_table_unref(found);
    }
    g_list_free_full(items, g_object_unref);
    if (other_user) {
      secret_password_clear_sync(&credential_schema(), nullptr, &failure, "target", target.c_str(),
                                 nullptr);
      if (failure != nullptr) {
        g_error_free(failure);
        clean = false;
      }
    }
    return clean;
  }
};

}  // namespace

CredentialStore& system_credential_store() {
  // Kept for the process: callers may still use it while static objects are destroyed.
  static auto* store = new SecretServiceCredentialStore();
  return *store;
}

}  // namespace platform
