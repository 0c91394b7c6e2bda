/*
 * Checks the filter's trip through the profile, its layout in the search record and the dialog's
 * confirm and cancel behaviour. Profile tests run against a temporary folder named by VB_REGISTRY,
 * so they leave the user's real settings alone. Most tests start from one fully filled filter and
 * change a single aspect of it. The layout test reads raw bytes at fixed offsets, because the
 * record's shape is part of what must not change.
 */
#include "vboficina/logica/FiltroDAVOS.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"

namespace {

const std::string kTitulo = kProgramaOficina.titulo;
const std::string kSecao = "Software\\ZV Revevuvo\\" + kTitulo + "\\Filtro";

// Keys of one period differ only in the position passed here, so Chave(202612, 3) and
// Chave(202612, 90) form a range in the right order.
uint64_t Chave(uint64_t periodo, uint64_t posicao) {
    return CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, 518, periodo, posicao);
}

// Branch to model carry the values 1 to 7 in turn, so two swapped fields show up in a comparison.
// The texts are within their limits and the keep flag is on; otherwise the filter would not come
// back equal after a write and a read.
REG_FILTRO_DAVOS Completo() {
    REG_FILTRO_DAVOS f;
    f.comum.chaveInicial = Chave(202612, 3);
    f.comum.chaveFinal = Chave(202612, 90);
    f.comum.dataInicial = 20261201;
    f.comum.dataFinal = 20261231;
    f.comum.filial = 1;
    f.comum.vendedor = 2;
    f.comum.cliente = 3;
    f.comum.situacao = 1 | 32;
    f.comum.manter = true;
    f.PonteiroProduto = 4;
    f.PonteiroEquipamento = 5;
    f.PonteiroMarca = 6;
    f.PonteiroModelo = 7;
    f.Ano = 2019;
    f.TipoItemConserto = 2 | 4;
    f.NumeroSerie = "SN-001";
    f.Placa = "ABC1D23";
    f.Renavam = "0123456789";
    return f;
}

class FiltroDAVOSTest : public ::testing::Test {
protected:
    // The variable must be set before any profile access of the test body, and the folder lives as
    // long as the fixture.
    void SetUp() override { setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1); }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    PastaTemporaria pasta;
};

}  // namespace

TEST_F(FiltroDAVOSTest, KeptFilterComesBackEqual) {
    const REG_FILTRO_DAVOS f = Completo();
    ASSERT_TRUE(GravaFiltroDAVOS(kTitulo, f));
    const REG_FILTRO_DAVOS lido = LeFiltroDAVOS(kTitulo);
    EXPECT_EQ(lido, f);
    EXPECT_TRUE(lido.FiltroAtivo());
}

TEST_F(FiltroDAVOSTest, NotKeptWritesZeroAndEmptyTexts) {
    REG_FILTRO_DAVOS f = Completo();
    // The full filter is written first, so that the second write has real values to blank out.
    ASSERT_TRUE(GravaFiltroDAVOS(kTitulo, f));
    f.comum.manter = false;
    ASSERT_TRUE(GravaFiltroDAVOS(kTitulo, f));
    // The fallbacks "?" and 9 differ from the expected values, so a missing entry fails the test:
    // the entries must exist and be blank, not be deleted.
    EXPECT_EQ(Registro::LeTexto(Colmeia::Usuario, kSecao, "szPlaca").value_or("?"), "");
    EXPECT_EQ(Registro::LeNumero(Colmeia::Usuario, kSecao, "usAno").value_or(9), 0u);
    EXPECT_EQ(LeFiltroDAVOS(kTitulo), REG_FILTRO_DAVOS());
}

// Each criterion alone turns the filter on, and the keep flag with it at
// the next start; the texts are cut to their limits.
TEST_F(FiltroDAVOSTest, OneEntryAloneTurnsTheFilterOn) {
    const struct {
        const char* nome;
        const char* texto;  // nullptr: the number 7
        const char* esperado;
    } casos[] = {
        {"szPlaca", "ABC1D23", "ABC1D23"},
        {"szPlaca", "ABC1D234XYZ", "ABC1D234"},
        {"szRenavam", "0123456789123", "0123456789"},
        {"szNumeroSerie", nullptr, nullptr},
        {"ulPonteiroEquipamento", nullptr, nullptr},
        {"usAno", nullptr, nullptr},
        {"cTipoItemConserto", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new folder for each case keeps an entry of the previous case from turning the filter
        // on by itself.
        PastaTemporaria outra;
        setenv("VB_REGISTRY", outra.Caminho().c_str(), 1);
        if (c.texto)
            ASSERT_TRUE(Registro::GravaTexto(Colmeia::Usuario, kSecao, c.nome, c.texto));
        else if (std::strcmp(c.nome, "szNumeroSerie") == 0)
            ASSERT_TRUE(
                Registro::GravaTexto(Colmeia::Usuario, kSecao, c.nome, std::string(60, 'S')));
        else
            ASSERT_TRUE(Registro::GravaNumero(Colmeia::Usuario, kSecao, c.nome, 7));
        const REG_FILTRO_DAVOS f = LeFiltroDAVOS(kTitulo);
        EXPECT_TRUE(f.FiltroAtivo());
        EXPECT_TRUE(f.comum.manter);
        const std::string nome = c.nome;
        if (nome == "szPlaca") {
            EXPECT_EQ(f.Placa, c.esperado);
        } else if (nome == "szRenavam") {
            EXPECT_EQ(f.Renavam, c.esperado);
        } else if (nome == "szNumeroSerie") {
            // 60 characters were stored, and the reader cuts them to 52.
            EXPECT_EQ(f.NumeroSerie, std::string(52, 'S'));
        }
    }
}

TEST_F(FiltroDAVOSTest, OnlyTheKeepFlagIsNoFilter) {
    REG_FILTRO_DAVOS f;
    // Reading derives the flag from the criteria, so counting the flag as a criterion would let it
    // keep itself alive.
    f.comum.manter = true;
    EXPECT_FALSE(f.FiltroAtivo());
    f.Placa = "X";
    EXPECT_TRUE(f.FiltroAtivo());
}

TEST(FiltroDAVOS, SearchBytesAtTheirOffsets) {
    const REG_FILTRO_DAVOS f = Completo();
    const _REG_QH_FILTRO_PVDAVPS b = f.MontaFiltroPVDAV();
    // A changed size stops the build here, before the offsets below can mislead.
    static_assert(sizeof b == 184);
    unsigned char bytes[184];
    std::memcpy(bytes, &b, sizeof bytes);
    auto u32 = [&](std::size_t o) {
        uint32_t v;
        std::memcpy(&v, bytes + o, 4);
        return v;
    };
    auto u64 = [&](std::size_t o) {
        uint64_t v;
        std::memcpy(&v, bytes + o, 8);
        return v;
    };
    EXPECT_EQ(u64(0), f.comum.chaveInicial);
    EXPECT_EQ(u64(8), f.comum.chaveFinal);
    EXPECT_EQ(u32(16), 20261201u);
    EXPECT_EQ(u32(20), 20261231u);
    EXPECT_EQ(u32(24), 0u) << "the generator fields stay 0";
    EXPECT_EQ(u32(28), 0u);
    EXPECT_EQ(u32(32), 1u);
    EXPECT_EQ(u32(36), 2u);
    EXPECT_EQ(u32(40), 3u);
    EXPECT_EQ(u32(44), 4u);
    EXPECT_EQ(u32(48), 5u);
    EXPECT_EQ(u32(52), 6u);
    EXPECT_EQ(u32(56), 7u);
    // The year is stored low byte first: 2019 is 0x07E3, so byte 60 holds 0xE3 and byte 61 holds
    // 0x07.
    EXPECT_EQ(bytes[60] | (bytes[61] << 8), 2019);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 62)), "SN-001");
    // The serial number takes 52 bytes from offset 62, which puts the plate at 114; its 10 bytes
    // put the Renavam at 124.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 114)), "ABC1D23");
    // The length is given explicitly, so the check does not depend on a terminator after the ten
    // digits.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 124), 10), "0123456789");
    EXPECT_EQ(bytes[136], 0) << "generator module";
    EXPECT_EQ(bytes[137], 1 | 32) << "situation set";
    EXPECT_EQ(bytes[138], 0) << "excluded situations";
    EXPECT_EQ(bytes[139], 4) << "DAV-OS only";
    EXPECT_EQ(bytes[140], 2 | 4) << "object kinds";
    // The tail must be zero too, so leftover memory never becomes part of a search.
    for (std::size_t i = 141; i < 184; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(FiltroDAVOS, LongTextsNeverSpillIntoTheNextField) {
    REG_FILTRO_DAVOS f;
    // The texts are set directly, without CortaTextos, so the limits applied while the search
    // record is built are what is tested.
    f.NumeroSerie = std::string(80, 'S');
    f.Placa = std::string(20, 'P');
    f.Renavam = std::string(20, 'R');
    const _REG_QH_FILTRO_PVDAVPS b = f.MontaFiltroPVDAV();
    EXPECT_EQ(std::string(b.NumeroSerie, 52), std::string(52, 'S'));
    // The plate field has 10 bytes but its limit is 8, so the last two must stay zero.
    EXPECT_EQ(std::string(b.Placa, 10), std::string(8, 'P') + std::string(2, '\0'));
    EXPECT_EQ(std::string(b.Renavam, 12), std::string(10, 'R') + std::string(2, '\0'));
}

// The dialog's OK used to write the typed values into the document's
// filter before its checks, so "Cancelar" after 148 or 149 kept them.
TEST(LogicaFiltroDAVOS, RefusedOkThenCancelLeavesTheDocumentFilter) {
    REG_FILTRO_DAVOS documento = Completo();
    const REG_FILTRO_DAVOS antes = documento;
    {
        LogicaFiltroDAVOS dlg(&documento);
        dlg.Edicao().Placa = "ZZZ9Z99";
        dlg.Edicao().comum.dataInicial = 20261215;
        // An end date of 0 is lower than the start date and counts as inverted, not as an open
        // end.
        dlg.Edicao().comum.dataFinal = 0;
        EXPECT_EQ(dlg.Confirma(), 148);
    }
    EXPECT_EQ(documento, antes);
    {
        LogicaFiltroDAVOS dlg(&documento);
        dlg.Edicao().comum.chaveInicial = Chave(202612, 5);
        // The dates are valid again in this new copy, so the check reaches the keys; a final key
        // of 0 is likewise inverted.
        dlg.Edicao().comum.chaveFinal = 0;
        EXPECT_EQ(dlg.Confirma(), 149);
    }
    EXPECT_EQ(documento, antes);
    LogicaFiltroDAVOS dlg(&documento);
    dlg.Edicao().Placa = "ABC1D234567";
    ASSERT_EQ(dlg.Confirma(), 0);
    EXPECT_EQ(documento.Placa, "ABC1D234") << "committed on OK, cut at 8";
}

TEST(LogicaFiltroDAVOS, ClearThenOkGivesNoFilter) {
    REG_FILTRO_DAVOS documento = Completo();
    LogicaFiltroDAVOS dlg(&documento);
    // Limpa touches only the copy; the document becomes empty, keep flag included, when Confirma
    // accepts.
    dlg.Limpa();
    ASSERT_EQ(dlg.Confirma(), 0);
    EXPECT_EQ(documento, REG_FILTRO_DAVOS());
    EXPECT_FALSE(documento.FiltroAtivo());
}
