/*
 * Takes texts through Compacta and back through Expande, measures the gain on record-like data,
 * and feeds Expande damaged input. The inputs are mostly zero runs and texts set around the
 * eight-zero cut and the one-byte length limit of 127.
 */
#include "vbnucleo/canal/CompactacaoCanal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

TEST(CompactacaoCanal, QualquerSequenciaVoltaIgual) {
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 sorte(7);
    std::string misto;
    for (int i = 0; i < 2000; ++i) {
        // Runs of every length around the cut, texts between them.
        misto += Zeros(sorte() % 24);
        misto += std::string(sorte() % 12, static_cast<char>('a' + sorte() % 26));
    }
    // The most pairs a length of several bytes can make: each run as short as
    // is taken, each text too long for a one-byte length.
    std::string denso;
    // 200 needs a two-byte length and 8 a one-byte length, so each 208-byte block goes out as 203.
    for (int i = 0; i < 400; ++i) denso += std::string(200, 'y') + Zeros(8);
    // Seven zeros between texts stay in a 13-byte literal; seven that reach the end still become a
    // run, after an empty literal.
    const std::vector<std::string> casos = {
        "",
        "abc",
        Zeros(1),
        Zeros(7),
        Zeros(8),
        Zeros(100000),
        "abc" + Zeros(7) + "def",
        "abc" + Zeros(8) + "def",
        Zeros(20) + "x",
        "x" + Zeros(20),
        std::string(300, '\x80') + Zeros(300) + std::string(300, '\x7f'),
        misto,
        denso,
        denso + Zeros(3),
    };
    for (const std::string& bytes : casos) {
        std::string volta = "lixo";
        ASSERT_TRUE(canal::Expande(canal::Compacta(bytes), bytes.size(), &volta)) << bytes.size();
        EXPECT_EQ(volta, bytes);
    }
    std::string volta;
    // The exact size passed above; one byte less is refused from the leading length alone.
    EXPECT_FALSE(canal::Expande(canal::Compacta(misto), misto.size() - 1, &volta))
        << "longer than the largest message";
}

TEST(CompactacaoCanal, UmaRespostaDeRegistrosEncolhe) {
    // A struct's text fields, mostly unused.
    std::string registros;
    for (int i = 0; i < 100; ++i) registros += "ab" + Zeros(150) + "cd" + Zeros(40) + "12345678";
    // Each 202-byte record takes about 17: 12 of text and 5 of lengths.
    EXPECT_LT(canal::Compacta(registros).size() * 8, registros.size());
}

TEST(CompactacaoCanal, BytesMalFormadosSaoRecusadosSemLerAlemDoFim) {
    const std::string bytes = "texto" + Zeros(50) + "fim" + Zeros(9);
    const std::string bom = canal::Compacta(bytes);
    std::string volta;
    // A cut between pairs leaves well-formed pairs, so only the final total tells: after the first
    // pair, 55 of 67 bytes.
    for (std::size_t corte = 0; corte < bom.size(); ++corte) {
        volta = "lixo";
        EXPECT_FALSE(canal::Expande(bom.substr(0, corte), 1 << 20, &volta)) << corte;
        EXPECT_TRUE(volta.empty());
    }
    // Each row but the endless length starts with a valid whole length, so the refusal comes from
    // what follows. A length may take ten bytes at most.
    const struct {
        const char* caso;
        std::string bytes;
    } ruins[] = {
        {"a literal past the bytes", std::string("\x05\x09", 2) + "abc"},
        {"a literal past the whole length", std::string("\x02\x03", 2) + "abc" + '\0'},
        {"a zero run past the whole length", std::string("\x04\x01", 2) + "a" + '\x7f'},
        {"fewer bytes than the whole length", std::string("\x09\x01", 2) + "a" + '\x02'},
        {"a length that never ends", std::string(12, '\xff')},
        {"a length wider than 64 bits",
         std::string("\x05", 1) + std::string(10, '\x80') + std::string("\x01", 1)},
    };
    for (const auto& r : ruins) {
        volta = "lixo";
        EXPECT_FALSE(canal::Expande(r.bytes, 1 << 20, &volta)) << r.caso;
        EXPECT_TRUE(volta.empty()) << r.caso;
    }
}

}  // namespace
