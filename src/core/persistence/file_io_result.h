#pragma once

namespace gleanwick {

enum class FileIOStatus {
    Success = 0,
    FailVerify = 1,
    FailVerifyContent = 2,
    FailWrite = 3,
    FailDidNotExist = 4,
    FailRead = 5,
    FailDirectory = 6,
    FailBackupEmpty = 7,
    FailDeserialize = 8,
    FailDiskSpace = 9,
    FailNotImplemented = 10,
    /// The system refused it: no permission, or a read-only disk.
    FailAccess = 11,
};

template <class T>
struct FileIOResult {
    FileIOStatus status = FileIOStatus::Success;
    T content{};

    bool Succeeded() const { return status == FileIOStatus::Success; }
};

} // namespace gleanwick
