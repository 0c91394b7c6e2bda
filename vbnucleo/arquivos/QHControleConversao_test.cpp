/*
 * Tests the version check and the writes of the version record, without running a conversion. The
 * tests put a QHVERSAO.DAT of known bytes in place, or leave it missing, call the controller and
 * compare the status, the info structure and the file afterwards. The file is built and read
 * through REG_QH_VERSAO, the same layout the controller uses, so one test looks at raw byte
 * positions as well. The expected dates rest on a fake clock with a fixed day.
 */
#include "vbnucleo/arquivos/QHControleConversao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace {

constexpr uint32_t kHoje = 20261214;  // the fake clock's day

class CQHControleConversaoTeste : public BaseTeste {
protected:
    // The eight numbers are copied over the fields that start at VersaoMestre, so those fields
    // must lie side by side in index order: 3 is VersaoIntegracao, 4 VersaoLog, 7 VersaoRelatorio.
    void GravaVersao(uint16_t base, const uint16_t (&grupos)[8], uint32_t criacao = 20120101,
                     uint32_t ultima = 20120102) {
        REG_QH_VERSAO v{};
        v.DataCriacao = criacao;
        v.DataUltimaConversao = ultima;
        v.VersaoECF = base;
        std::memcpy(&v.VersaoMestre, grupos, sizeof grupos);
        Grava(Dados("QHVERSAO.DAT"), std::string(reinterpret_cast<const char*>(&v), sizeof v));
    }
    REG_QH_VERSAO LeVersao() {
        REG_QH_VERSAO v{};
        const std::string bytes = Le(Dados("QHVERSAO.DAT"));
        EXPECT_EQ(bytes.size(), sizeof v);
        // Copies no more than the file holds; a short file fails the size check above and leaves
        // the rest at 0.
        std::memcpy(&v, bytes.data(), std::min(bytes.size(), sizeof v));
        return v;
    }
    long Verifica(_REG_QH_INF_VERSAOPS* info, const std::string& empresa = kEmpresa) {
        CQHControleConversao controle;
        controle.Inicializa(empresa, 1, 1);
        // Filled with 0x5A so that a zero found later must have been written by the check itself.
        std::memset(info, 0x5A, sizeof *info);
        return controle.VerificaVersao(info);
    }
};

}  // namespace

// The groups decide first: a base version of 3 or 7 is rewritten to 5 only because the groups
// beside it are current. Master at 2 beside pre-sales at 4 is refused without asking for a
// conversion.
TEST_F(CQHControleConversaoTeste, CheckAgainstTheVersionsOfThisBuild) {
    struct Caso {
        const char* nome;
        uint16_t base;
        uint16_t grupos[8];
        long status;
        uint8_t necessita;
        bool regravado;
    } casos[] = {
        {"current", 5, {4, 5, 3, 1, 1, 2, 3, 1}, 0, 0, false},
        {"older base version", 3, {4, 5, 3, 1, 1, 2, 3, 1}, 0, 0, true},
        {"newer base version", 7, {4, 5, 3, 1, 1, 2, 3, 1}, 0, 0, true},
        {"older master", 5, {2, 5, 3, 1, 1, 2, 3, 1}, 0, 1, false},
        {"coupons never recorded", 5, {4, 5, 0, 1, 1, 2, 3, 1}, 0, 1, false},
        {"newer beside older", 5, {2, 5, 3, 1, 1, 2, 4, 1}, QH_E_VERSAO_BASE, 0, false},
        {"newer report group", 5, {4, 5, 3, 1, 1, 2, 3, 2}, QH_E_VERSAO_BASE, 0, false},
        {"older log group", 5, {4, 5, 3, 1, 0, 2, 3, 1}, 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaVersao(c.base, c.grupos);
        const std::string antes = Le(Dados("QHVERSAO.DAT"));
        _REG_QH_INF_VERSAOPS info;
        EXPECT_EQ(Verifica(&info), c.status);
        // Holds the number read, 7 for instance, even when the check has just replaced it by 5 in
        // the file.
        EXPECT_EQ(info.VersaoBaseDados, c.base);
        EXPECT_EQ(info.NecessitaConversao, c.necessita);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.Reservado3), 21),
                  std::string(21, '\0'));
        if (c.regravado) {
            const REG_QH_VERSAO v = LeVersao();
            EXPECT_EQ(v.VersaoECF, 5);
            EXPECT_EQ(v.DataUltimaConversao, kHoje);
            EXPECT_EQ(v.DataCriacao, 20120101u);
            EXPECT_EQ(std::memcmp(&v.VersaoMestre, c.grupos, sizeof c.grupos), 0);
        } else {
            EXPECT_EQ(Le(Dados("QHVERSAO.DAT")), antes);
        }
    }
}

TEST_F(CQHControleConversaoTeste, CheckFailures) {
    _REG_QH_INF_VERSAOPS info;
    EXPECT_EQ(Verifica(&info), static_cast<int32_t>(0x80043EB7u));
    // Checking must not create the file it looks for.
    EXPECT_FALSE(Existe(Dados("QHVERSAO.DAT")));

    // 40 bytes are less than one record of 64, so the read fails.
    Grava(Dados("QHVERSAO.DAT"), std::string(40, '\0'));
    EXPECT_EQ(Verifica(&info), static_cast<int32_t>(0x80043E95u));

    EXPECT_EQ(Verifica(&info, "999"), QH_E_SEM_DIRETORIO_DADOS);
}

// A group that no conversion step writes must not ask for a conversion once
// a conversion has run, or every start would ask again.
TEST_F(CQHControleConversaoTeste, OlderGroupWithoutStepsIsBroughtUpByTheVersionWrite) {
    // Indexes 3, 4 and 7 are the groups without steps, here below the 1 of this build.
    GravaVersao(5, {4, 5, 3, 0, 0, 2, 3, 0});
    _REG_QH_INF_VERSAOPS info;
    ASSERT_EQ(Verifica(&info), 0);
    ASSERT_EQ(info.NecessitaConversao, 1);

    CQHControleConversao controle;
    ASSERT_EQ(controle.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(controle.AtualizaArquivoVersao(), 0);
    const REG_QH_VERSAO v = LeVersao();
    EXPECT_EQ(v.VersaoIntegracao, 1);
    EXPECT_EQ(v.VersaoLog, 1);
    EXPECT_EQ(v.VersaoRelatorio, 1);
    EXPECT_EQ(Verifica(&info), 0);
    EXPECT_EQ(info.NecessitaConversao, 0);

    // Groups with steps are left to their steps.
    GravaVersao(5, {2, 5, 3, 0, 1, 2, 3, 1});
    ASSERT_EQ(controle.AtualizaArquivoVersao(), 0);
    EXPECT_EQ(LeVersao().VersaoMestre, 2);
    EXPECT_EQ(LeVersao().VersaoIntegracao, 1);
}

TEST_F(CQHControleConversaoTeste, VersionWriteCreatesAMissingFile) {
    CQHControleConversao controle;
    ASSERT_EQ(controle.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(controle.AtualizaArquivoVersao(), 0);
    // What is not set here stays 0, the creation day and the groups with steps among them, so the
    // next check would ask for a conversion.
    REG_QH_VERSAO esperado{};
    esperado.DataUltimaConversao = kHoje;
    esperado.VersaoECF = 5;
    esperado.VersaoIntegracao = 1;
    esperado.VersaoLog = 1;
    esperado.VersaoRelatorio = 1;
    EXPECT_EQ(Le(Dados("QHVERSAO.DAT")),
              std::string(reinterpret_cast<const char*>(&esperado), sizeof esperado));
}

TEST_F(CQHControleConversaoTeste, GroupVersionWrite) {
    CQHControleConversao controle;
    ASSERT_EQ(controle.Inicializa(kEmpresa, 1, 1), 0);
    GravaVersao(5, {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0);
    ASSERT_EQ(controle.GravaVersaoGrupo(6, 3), 0);
    std::string bytes = Le(Dados("QHVERSAO.DAT"));
    ASSERT_EQ(bytes.size(), 64u);
    // Index 6 lies at byte 10 + 2 * 6 = 22, with the low byte first.
    EXPECT_EQ(static_cast<uint8_t>(bytes[22]), 3);
    REG_QH_VERSAO v = LeVersao();
    EXPECT_EQ(v.DataCriacao, kHoje);
    EXPECT_EQ(v.DataUltimaConversao, kHoje);

    GravaVersao(5, {1, 1, 1, 1, 1, 1, 1, 1}, 20120101, 0);
    const std::string antes = Le(Dados("QHVERSAO.DAT"));
    // Index 8 is one past the last group and would fall on byte 26. Bytes 0 to 7 are the two
    // dates, so from byte 8 on nothing may change.
    ASSERT_EQ(controle.GravaVersaoGrupo(8, 9), 0);
    v = LeVersao();
    EXPECT_EQ(v.DataCriacao, 20120101u);
    EXPECT_EQ(v.DataUltimaConversao, kHoje);
    EXPECT_EQ(Le(Dados("QHVERSAO.DAT")).substr(8), antes.substr(8));
}

TEST_F(CQHControleConversaoTeste, ReplicatedBaseUsesItsOwnVersionFile) {
    std::filesystem::create_directories(Replicado(""));
    REG_QH_VERSAO v{};
    v.VersaoECF = 5;
    // Master at 1 is stored only in the replicated folder; reading the company's, where this test
    // puts no version file, would give an error instead of 0.
    const uint16_t grupos[8] = {1, 5, 3, 1, 1, 2, 3, 1};
    std::memcpy(&v.VersaoMestre, grupos, sizeof grupos);
    Grava(Replicado("QHVERSAO.DAT"), std::string(reinterpret_cast<const char*>(&v), sizeof v));

    CQHControleConversao controle;
    controle.Replicado = true;
    ASSERT_EQ(controle.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_INF_VERSAOPS info;
    EXPECT_EQ(controle.VerificaVersao(&info), 0);
    EXPECT_EQ(info.NecessitaConversao, 1);
}
