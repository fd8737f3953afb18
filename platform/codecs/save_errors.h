// Why writing a file failed, in one vocabulary for every writer of files and folders: the strip
// file's writer, the folder a split makes, and the system's errors they meet.
#pragma once

#include <string>

namespace platform {

// Why a file or a folder could not be written; one sentence each for the user (describeSaveError).
enum class SaveError {
  none,
  folderMissing,
  accessDenied,   // the folder may not be written
  readOnly,       // the file may not be written
  diskReadOnly,   // the file system is mounted read-only
  folderHasName,  // the target is a folder
  notRegularFile, // the target is, or leads through links to, a device, a FIFO or a socket
  linkOfAnotherUser,  // a link another user made in a folder anyone may write to, as in /tmp
  tooManyLinks,   // a loop of links, or a chain longer than the system follows
  notAFolder,     // a file where a folder is wanted
  diskFull,
  nameTooLong,    // a name in the path is over the file system's limit
  writeFailed,    // any other failure of the file system
};

std::string describeSaveError(SaveError error);

// The reason the errno of a failed write, open, rename, mkdir or sync stands for.
SaveError saveErrorForErrno(int error);

}  // namespace platform
