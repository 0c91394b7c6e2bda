/*
 * Runs a table of errno and cause pairs through the mapping, including zero and ECONNRESET, which
 * has no case of its own and so exercises the default.
 */
#include "plataforma/ErroArquivo.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(CausaDeErrno, MapsEachErrnoToItsCause) {
    using namespace CausaArquivo;
    const struct {
        int erro;
        int causa;
    } casos[] = {
        {0, none},
        {ENOENT, fileNotFound},
        {ENOTDIR, badPath},
        {ENAMETOOLONG, badPath},
        {EMFILE, tooManyOpenFiles},
        {ENFILE, tooManyOpenFiles},
        {EACCES, accessDenied},
        {EPERM, accessDenied},
        {EROFS, accessDenied},
        {EISDIR, accessDenied},
        {EBADF, invalidFile},
        {EINVAL, badSeek},
        {EOVERFLOW, badSeek},
        {EIO, hardIO},
        {ETXTBSY, sharingViolation},
        {EAGAIN, lockViolation},
        {ENOLCK, lockViolation},
        {ENOSPC, diskFull},
        {EDQUOT, diskFull},
        {EFBIG, diskFull},
        {EMLINK, directoryFull},
        {ECONNRESET, genericException},
    };
    // The errno goes into the message because all rows fail at this same line and could not be
    // told apart otherwise.
    for (const auto& c : casos) EXPECT_EQ(CausaDeErrno(c.erro), c.causa) << "errno " << c.erro;
}
