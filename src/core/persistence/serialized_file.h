#pragma once

#include "core/persistence/file_io_result.h"
#include "platform/build/game_version.h"

#include <cstdint>
#include <memory>
#include <string>

namespace gleanwick {

class Members;

/// The base of every record that is stored as one JSON file: where it lives, and when and by what it was written.
class SerializedFile {
public:
    virtual ~SerializedFile() = default;

    /// Overrides name their own members first.
    virtual void Describe(Members& members);

    /// Stamps the record and writes it.
    virtual FileIOStatus Save();
    FileIOStatus SaveAt(const std::string& folder, const std::string& filename);

    /// Whole seconds since then.
    std::string GetLastSavedTimeString() const;
    std::string GetCreatedTimeString() const;

    // These three are written but never read back: a file's content does not steer where it is written.
    std::string serializedFolder;
    std::string serializedFile;
    bool serializedBackups;

    std::string createdTime;
    std::string savedTime;
    GameVersion createdVersion;
    GameVersion savedVersion;
    std::int64_t createdTimeCode = 0;
    std::int64_t savedTimeCode = 0;

protected:
    explicit SerializedFile(bool keepsBackups) : serializedBackups(keepsBackups) {}

    void StampCreated();

private:
    void StampSaved();
};

/// Makes and loads stored records of type T. It is instantiated in serialized_class.cpp.
template <class T>
class SerializedClass : public SerializedFile {
public:
    static std::shared_ptr<T> Create(const std::string& folder, const std::string& filename);
    /// Null when neither the file nor its backup can be read.
    static std::shared_ptr<T> Load(const std::string& folder, const std::string& filename);
    static bool Exists(const std::string& folder, const std::string& filename);
    static FileIOResult<std::shared_ptr<T>> TryLoadBackup(const std::string& folder, const std::string& filename);

protected:
    using SerializedFile::SerializedFile;
};

} // namespace gleanwick
