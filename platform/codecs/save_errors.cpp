// The user's sentence for each way writing a file can fail, and the reason each of the system's
// errors on writing stands for.
#include "platform/codecs/save_errors.h"

#include <cerrno>

namespace platform {

SaveError saveErrorForErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return SaveError::diskFull;
    case EACCES:
    case EPERM:
      return SaveError::accessDenied;
    case EROFS:
      return SaveError::diskReadOnly;
    case ENOENT:
    case ENOTDIR:
      return SaveError::folderMissing;
    case ENAMETOOLONG:
      return SaveError::nameTooLong;
    case EISDIR:
      return SaveError::folderHasName;
    case ELOOP:
      return SaveError::tooManyLinks;
    default:
      return SaveError::writeFailed;
  }
}

std::string describeSaveError(SaveError error) {
  switch (error) {
    case SaveError::none: return "The file was saved.";
    case SaveError::folderMissing: return "The folder does not exist.";
    case SaveError::accessDenied: return "Permission denied.";
    case SaveError::readOnly: return "The file is read-only.";
    case SaveError::diskReadOnly: return "The disk is read-only.";
    case SaveError::folderHasName: return "A folder has that name.";
    case SaveError::notRegularFile: return "This is not a regular file.";
    case SaveError::linkOfAnotherUser:
      return "The name is a link owned by another user, in a folder anyone may write to; it is not followed.";
    case SaveError::tooManyLinks: return "The path has too many levels of links, or a loop of them.";
    case SaveError::notAFolder: return "This is a file, not a folder.";
    case SaveError::diskFull: return "No space left on device.";
    case SaveError::nameTooLong: return "The file name is too long.";
    case SaveError::writeFailed: return "The file could not be written.";
  }
  return "The file could not be written.";
}

}  // namespace platform
