/*
 * Each test notes files in a temporary folder with VigiaArquivos, changes the disk in one way and
 * asks Inalterados whether the set still stands. Base prepares two files and, on request, a
 * backdated folder, which decides whether the folder's time or the single names give the answer.
 */
#include "plataforma/VigiaArquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "test/support/PastaTemporaria.h"

namespace {

void Escreve(const std::string& caminho, const std::string& texto) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << texto;
}

// Puts the folder's last change well in the past, as a base that has not
// been touched for a while.
void Aquieta(const std::string& pasta) {
    timespec tempos[2]{};
    ::clock_gettime(CLOCK_REALTIME, &tempos[0]);
    // Sixty seconds is far beyond kQuietudeNs (two seconds), so Anota does not mark the folder as
    // recent.
    tempos[0].tv_sec -= 60;
    tempos[1] = tempos[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, pasta.c_str(), tempos, 0), 0);
}

void RenomeiaPorCima(const std::string& caminho, const std::string& texto) {
    // The new file is written beside the old one, so the rename stays inside one file system and
    // moves the folder's time.
    Escreve(caminho + ".novo", texto);
    ASSERT_EQ(std::rename((caminho + ".novo").c_str(), caminho.c_str()), 0);
}

struct Base {
    PastaTemporaria pasta;
    std::string a = pasta.Arquivo("A.DAT");
    std::string b = pasta.Arquivo("B.DAT");
    VigiaArquivos vigia;

    explicit Base(bool quieta) {
        Escreve(a, "aaaa");
        Escreve(b, "bbbb");
        // Creating the files moves the folder's time, so backdating must follow the writes, and it
        // must precede Anota, which notes that time.
        if (quieta) Aquieta(pasta.Caminho());
        vigia.Anota({a, b});
    }
};

TEST(VigiaArquivos, AFileRenamedOverANameIsSeenWhetherTheFolderIsQuietOrNot) {
    for (bool quieta : {true, false}) {
        Base base(quieta);
        EXPECT_TRUE(base.vigia.Inalterados()) << quieta;
        EXPECT_TRUE(base.vigia.Inalterados()) << quieta;
        // The new text has the same four bytes, so neither size nor content gives the change away.
        RenomeiaPorCima(base.b, "bbbb");
        EXPECT_FALSE(base.vigia.Inalterados()) << quieta;
    }
}

TEST(VigiaArquivos, AChangeInPlaceIsSeenThroughTheHeldFile) {
    Base base(true);
    EXPECT_TRUE(base.vigia.Inalterados());
    // Appending leaves the folder's time alone; only the held file's identity can show it.
    std::ofstream(base.a, std::ios::binary | std::ios::app) << "mais";
    EXPECT_FALSE(base.vigia.Inalterados());
}

TEST(VigiaArquivos, AnotherFileInTheFolderChangesNothingButIsNotTakenForQuiet) {
    Base base(true);
    Escreve(base.pasta.Arquivo("OUTRO.DAT"), "x");
    EXPECT_TRUE(base.vigia.Inalterados());
    // The folder moved just now: a rename in the same tick must still show.
    RenomeiaPorCima(base.a, "zzzz");
    EXPECT_FALSE(base.vigia.Inalterados());
}

TEST(VigiaArquivos, AMissingFileThatAppearsIsAChange) {
    PastaTemporaria pasta;
    const std::string a = pasta.Arquivo("A.DAT");
    Escreve(a, "aaaa");
    Aquieta(pasta.Caminho());
    VigiaArquivos vigia;
    vigia.Anota({a, pasta.Arquivo("FALTA.DAT")});
    EXPECT_EQ(vigia.Identidade(1).tamanho, -1);
    EXPECT_TRUE(vigia.Inalterados());
    // The held-file check skips missing names, so it is the folder's change that leads to the name
    // check.
    Escreve(pasta.Arquivo("FALTA.DAT"), "");
    EXPECT_FALSE(vigia.Inalterados());
}

TEST(VigiaArquivos, TheWholeFolderReplacedIsAChange) {
    PastaTemporaria raiz;
    const std::string pasta = raiz.Arquivo("dados");
    ASSERT_EQ(::mkdir(pasta.c_str(), 0700), 0);
    Escreve(pasta + "/A.DAT", "aaaa");
    Aquieta(pasta);
    VigiaArquivos vigia;
    vigia.Anota({pasta + "/A.DAT"});
    // The old folder lives on under another name, so the new one cannot be given its inode.
    ASSERT_EQ(std::rename(pasta.c_str(), (pasta + ".velha").c_str()), 0);
    ASSERT_EQ(::mkdir(pasta.c_str(), 0700), 0);
    Escreve(pasta + "/A.DAT", "aaaa");
    Aquieta(pasta);
    EXPECT_FALSE(vigia.Inalterados());
}

}  // namespace
