/*
 * Folds errno values into a smaller set of causes with one switch. Several errnos share a cause,
 * so the errno cannot be recovered from the result.
 */
#include "plataforma/ErroArquivo.h"

#include <cerrno>

int CausaDeErrno(int erro) {
    using namespace CausaArquivo;
    switch (erro) {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return accessDenied;
        case EBADF:
            return invalidFile;
        case EMLINK:
            return directoryFull;
        // EINVAL counts as a bad seek whichever call set it, because only the number is known
        // here.
        case EINVAL:
        case ESPIPE:
        case EOVERFLOW:
            return badSeek;
        case EIO:
        case ENXIO:
        case ENODEV:
            return hardIO;
        case ETXTBSY:
        case EBUSY:
            return sharingViolation;
        // On Linux EWOULDBLOCK has the same value as EAGAIN, so a case of its own would not
        // compile.
        case EAGAIN:
        case ENOLCK:
        case EDEADLK:
            return lockViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        default:
            return genericException;
    }
}
