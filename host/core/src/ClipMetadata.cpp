#include "lxhost/ClipMetadata.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "lxhost/HostError.h"
#include "lxhost/WideText.h"
#include "torvane/Exceptions.h"

namespace lxhost {

ClipMetadata ClipMetadata::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw HostError("metadata file '" + path + "' cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), "metadata file '" + path + "'");
}

ClipMetadata ClipMetadata::parse(const std::string& jsonText, const std::string& origin)
{
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        throw HostError(origin + " is not valid JSON: " + e.what());
    }
    if (!doc.is_object())
        throw HostError(origin + " must hold an object of metadata sets by GUID");

    ClipMetadata metadata;
    for (auto& [setText, keys] : doc.items()) {
        torvane::cGuid set;
        try {
            set = torvane::cGuid(setText);
        } catch (const torvane::cRecoverable&) {
            throw HostError(origin + ": '" + setText + "' is not a metadata set GUID");
        }
        if (!keys.is_object())
            throw HostError(origin + ": set " + setText + " must hold an object of key/value pairs");
        for (auto& [key, value] : keys.items()) {
            std::string text;
            if (value.is_string())
                text = value.get<std::string>();
            else if (value.is_number() || value.is_boolean())
                text = value.dump();
            else
                throw HostError(origin + ": the value of '" + key + "' in set " + setText + " is not text");
            metadata.set(set, fromUtf8(key), fromUtf8(text));
        }
    }
    return metadata;
}

void ClipMetadata::set(const torvane::cGuid& set, const std::wstring& key, const std::wstring& value)
{
    auto& entries = m_Sets[set];
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(key, value);
}

std::wstring ClipMetadata::value(const torvane::cGuid& set, const std::wstring& key) const
{
    auto it = m_Sets.find(set);
    if (it == m_Sets.end())
        return L"";
    std::wstring all;
    bool first = true;
    for (const auto& [k, v] : it->second) {
        if (k == key)
            return v;
        if (k == L"allKeys")
            continue;
        all += (first ? L"" : L";") + k;
        first = false;
    }
    return key == L"allKeys" ? all : L"";
}

} // namespace lxhost
