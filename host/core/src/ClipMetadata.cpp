#include "lxhost/ClipMetadata.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "lxhost/HostError.h"
#include "lxhost/WideText.h"
#include "torvane/Exceptions.h"

namespace lxhost {

namespace {
// Text from the file or the JSON library as one line of a message: control characters (and,
// for the library's excerpts of a faulty file, bytes outside ASCII) written as \xNN.
std::string shown(const std::string& text, bool asciiOnly)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || (asciiOnly && c >= 0x80)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string fileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

// The document as the JSON parser reports it, event by event, kept as it was given: sets by
// their text, each with its keys in the order first given and their last values. Indexes
// by text keep every step constant in time, so a set of a million keys loads in one pass.
// Faults of kind (a set that is no object, a value that is no text) are kept to be reported
// after the whole file parsed, in file order, as a later duplicate may replace them.
class SidecarReader : public nlohmann::json::json_sax_t {
public:
    struct Set {
        std::string text;
        bool object = false;
        std::vector<std::pair<std::string, std::optional<std::string>>> keys; // none: not text
        std::unordered_map<std::string, size_t> index;
    };

    bool topIsObject = false;
    std::vector<Set> sets;
    std::string error;

    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool value) override { return scalar(value ? "true" : "false"); }
    // Numbers read as the JSON library writes them again (1.50 as 1.5, 1e2 as 100.0).
    bool number_integer(number_integer_t value) override { return scalar(nlohmann::json(value).dump()); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(nlohmann::json(value).dump()); }
    bool number_float(number_float_t value, const string_t&) override { return scalar(nlohmann::json(value).dump()); }
    bool string(string_t& value) override { return scalar(std::move(value)); }
    bool binary(binary_t&) override { return scalar(std::nullopt); }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override
    {
        if (m_Depth == 1 && topIsObject) {
            auto [at, added] = m_SetIndex.try_emplace(key, sets.size());
            if (added)
                sets.push_back(Set{key, false, {}, {}});
            m_Set = at->second;
        } else if (m_Depth == 2 && m_InSet) {
            Set& set = sets[m_Set];
            auto [at, added] = set.index.try_emplace(key, set.keys.size());
            if (added)
                set.keys.emplace_back(std::move(key), std::nullopt);
            m_Key = at->second;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override
    {
        error = shown(e.what(), true);
        return false;
    }

private:
    // A value where the depth is: the document, a set, a key's value, or within one (or within an
    // array or a set that is no object, which only its kind matters of).
    void value(bool isObject, std::optional<std::string> text)
    {
        if (m_Depth == 0) {
            topIsObject = isObject;
        } else if (m_Depth == 1 && topIsObject) {
            Set& set = sets[m_Set];
            set.object = isObject;
            set.keys.clear();
            set.index.clear();
            m_InSet = isObject;
        } else if (m_Depth == 2 && m_InSet) {
            sets[m_Set].keys[m_Key].second = std::move(text);
        }
    }
    bool scalar(std::optional<std::string> text)
    {
        value(false, std::move(text));
        return true;
    }
    bool open(bool isObject)
    {
        value(isObject, std::nullopt);
        ++m_Depth;
        return true;
    }
    bool close()
    {
        if (--m_Depth == 1)
            m_InSet = false;
        return true;
    }

    int m_Depth = 0;
    bool m_InSet = false; // within a set's object (depth 2)
    size_t m_Set = 0;
    size_t m_Key = 0;
    std::unordered_map<std::string, size_t> m_SetIndex;
};
} // namespace

ClipMetadata ClipMetadata::load(const std::string& path)
{
    const std::string origin = "metadata file '" + shown(path, false) + "'";
    // Its kind and size are checked before it is opened: a device or a pipe is never read (one
    // that never ends would grow the text without bound), and opening one may do more than read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw HostError(origin + " cannot be read: " + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw HostError(origin + " is " + fileKind(st.st_mode) + ": give a regular JSON file");
    const auto tooLarge = [&](uint64_t bytes) {
        return HostError(origin + " holds " + std::to_string(bytes) + " bytes, more than the " +
                         std::to_string(kMaxFileBytes >> 20) + " MiB a metadata file may hold");
    };
    if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
        throw tooLarge(static_cast<uint64_t>(st.st_size));

    // O_NONBLOCK: should another kind of file have taken its place meanwhile, the open does not wait on it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw HostError(origin + " cannot be read: " + std::strerror(errno));
    std::string text;
    try {
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            throw HostError(origin + " changed while it was opened: give a regular JSON file");
        // A file that grows while it is read is read no further than one byte past the limit.
        text.resize(static_cast<size_t>(st.st_size) + 1);
        size_t done = 0;
        for (;;) {
            if (done == text.size()) {
                if (text.size() > kMaxFileBytes)
                    throw tooLarge(done);
                text.resize(std::min<size_t>(text.size() * 2, kMaxFileBytes + 1));
            }
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw HostError(origin + " cannot be read: " + std::strerror(errno));
            if (n == 0)
                break;
            done += static_cast<size_t>(n);
        }
        text.resize(done);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return parse(text, origin);
}

ClipMetadata ClipMetadata::parse(const std::string& jsonText, const std::string& origin)
{
    SidecarReader reader;
    if (!nlohmann::json::sax_parse(jsonText, &reader))
        throw HostError(origin + " is not valid JSON: " + reader.error);
    if (!reader.topIsObject)
        throw HostError(origin + " must hold an object of metadata sets by GUID");

    ClipMetadata metadata;
    for (SidecarReader::Set& s : reader.sets) {
        torvane::cGuid set;
        try {
            set = torvane::cGuid(s.text);
        } catch (const torvane::cRecoverable&) {
            throw HostError(origin + ": '" + shown(s.text, false) + "' is not a metadata set GUID");
        }
        if (!s.object)
            throw HostError(origin + ": set " + s.text + " must hold an object of key/value pairs");
        Set read;
        read.entries.reserve(s.keys.size());
        for (auto& [key, text] : s.keys) {
            if (!text)
                throw HostError(origin + ": the value of '" + shown(key, false) + "' in set " + s.text +
                                " is not text");
            read.entries.emplace_back(std::move(key), std::move(*text));
        }
        Set& held = metadata.m_Sets[set];
        if (held.entries.empty()) {
            read.index = std::move(s.index); // the same keys at the same places
            held = std::move(read);
            continue;
        }
        // The same set under another text (other letter case, other braces): its keys join those given.
        for (auto& [key, text] : read.entries)
            metadata.setUtf8(held, std::move(key), std::move(text));
    }
    return metadata;
}

void ClipMetadata::setUtf8(Set& entries, std::string key, std::string value)
{
    auto [at, added] = entries.index.try_emplace(key, entries.entries.size());
    if (added) {
        entries.entries.emplace_back(std::move(key), std::move(value));
        entries.joinedKeysWide.reset();
    } else {
        entries.entries[at->second].second = std::move(value);
        entries.wide.erase(at->second);
    }
}

void ClipMetadata::set(const torvane::cGuid& set, const std::wstring& key, const std::wstring& value)
{
    setUtf8(m_Sets[set], toUtf8(key), toUtf8(value));
}

ClipMetadata::Place ClipMetadata::place(const Set& entries, const std::wstring& key)
{
    if (auto found = entries.index.find(toUtf8(key)); found != entries.index.end())
        return {Place::Entry, found->second};
    return {key == L"allKeys" ? Place::JoinedKeys : Place::Nothing, 0};
}

std::string ClipMetadata::joinedKeys(const Set& entries)
{
    std::string all;
    bool first = true;
    for (const auto& [k, v] : entries.entries) {
        all += (first ? "" : ";") + k;
        first = false;
    }
    return all;
}

std::wstring ClipMetadata::value(const torvane::cGuid& set, const std::wstring& key) const
{
    auto it = m_Sets.find(set);
    if (it == m_Sets.end())
        return L"";
    const Set& entries = it->second;
    const Place at = place(entries, key);
    switch (at.kind) {
    case Place::Entry: return fromUtf8(entries.entries[at.entry].second);
    case Place::JoinedKeys: return fromUtf8(joinedKeys(entries));
    case Place::Nothing: break;
    }
    return L"";
}

std::shared_ptr<const std::wstring> ClipMetadata::sharedValue(const torvane::cGuid& set, const std::wstring& key)
{
    static const auto empty = std::make_shared<const std::wstring>();
    auto it = m_Sets.find(set);
    if (it == m_Sets.end())
        return empty;
    Set& entries = it->second;
    const Place at = place(entries, key);
    switch (at.kind) {
    case Place::Entry: {
        std::shared_ptr<const std::wstring>& held = entries.wide[at.entry];
        if (!held)
            held = std::make_shared<const std::wstring>(fromUtf8(entries.entries[at.entry].second));
        return held;
    }
    case Place::JoinedKeys:
        if (!entries.joinedKeysWide)
            entries.joinedKeysWide = std::make_shared<const std::wstring>(fromUtf8(joinedKeys(entries)));
        return entries.joinedKeysWide;
    case Place::Nothing: break;
    }
    return empty;
}

} // namespace lxhost
