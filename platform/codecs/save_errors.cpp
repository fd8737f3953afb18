// The user's sentence for each way writing a file can fail, and the reason each of the system's
// errors on writing stands for.
#include "platform/codecs/save_errors.h"

#include <cerrno>

#include "platform/codecs/sentences.h"

namespace platform {

// Folds the system's errno values into the few reasons a user can act on, and turns a reason into
// its sentence through sentence(). The two functions share no state; a caller keeps the SaveError
// between them, and the errno itself is lost. The errno mapping never gives none, readOnly,
// notRegularFile, linkOfAnotherUser or notAFolder, so code that finds those cases must name them
// itself.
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
    // ENOTDIR means a file stands where the path needs a folder, so it counts as a missing folder,
    // not as notAFolder.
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
      // Zero lands here too: call this only after a failure, since no errno gives none.
      return SaveError::writeFailed;
  }
}

// Context and English text together are the lookup's key, so rewording a sentence here loses its
// translation until that is changed too.
std::string describeSaveError(SaveError error) {
  switch (error) {
    case SaveError::none: return sentence("save errors", "The file was saved.");
    case SaveError::folderMissing: return sentence("save errors", "The folder does not exist.");
    case SaveError::accessDenied: return sentence("save errors", "Permission denied.");
    case SaveError::readOnly: return sentence("save errors", "The file is read-only.");
    case SaveError::diskReadOnly: return sentence("save errors", "The disk is read-only.");
    case SaveError::folderHasName: return sentence("save errors", "A folder has that name.");
    case SaveError::notRegularFile: return sentence("save errors", "This is not a regular file.");
    case SaveError::linkOfAnotherUser:
      return sentence("save errors", "The name is a link owned by another user, in a folder anyone may write to; it is not followed.");
    case SaveError::tooManyLinks: return sentence("save errors", "The path has too many levels of links, or a loop of them.");
    case SaveError::notAFolder: return sentence("save errors", "This is a file, not a folder.");
    case SaveError::diskFull: return sentence("save errors", "No space left on device.");
    case SaveError::nameTooLong: return sentence("save errors", "The file name is too long.");
    case SaveError::writeFailed: return sentence("save errors", "The file could not be written.");
  }
  // Reached only by a value outside the enumerators.
  return sentence("save errors", "The file could not be written.");
}

}  // namespace platform
