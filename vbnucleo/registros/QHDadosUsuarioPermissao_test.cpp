/*
 * Checks a user's permission flags against a table that pairs each flag's getter and setter with
 * the byte it must occupy. The parameterised test takes one row at a time and proves that a setter
 * changes its own byte alone. The plain tests walk the same table for the call that sets all flags
 * at once, then show that equality also looks at reserved bytes. A new flag therefore needs a row
 * in the table and a higher expected count.
 */
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>

#include "vbnucleo/registros/Leiaute.h"

namespace {

using P = CQHDadosUsuarioPermissao;

// One row of the table. The accessors are kept as member pointers, so a single test body can call
// any flag's pair on a record it creates.
struct CasoPermissao {
    const char* nome;
    std::size_t offset;
    uint8_t (P::*get)() const;
    void (P::*set)(uint8_t);
};

// GoogleTest prints a parameter through this operator, so a failure names the flag instead of
// dumping the row's raw bytes. It has to stay in the namespace of CasoPermissao to be found.
std::ostream& operator<<(std::ostream& os, const CasoPermissao& caso) { return os << caso.nome; }

// Every permission flag with the byte it occupies.
#define VB_PERMISSAO(Campo, offset) \
    CasoPermissao { #Campo, offset, &P::Get##Campo, &P::Set##Campo }

// Offsets are written out as numbers rather than taken with offsetof, so a flag that moves in the
// struct fails its test. They run from 4 to 91 and leave out 10, 11 and 14, which gives 88 - 3 =
// 85 rows.
const CasoPermissao kPermissoes[] = {
    VB_PERMISSAO(Permissao_ManterPropriedadesGeral, 4),
    VB_PERMISSAO(Permissao_ManterPropriedadesFilial, 5),
    VB_PERMISSAO(Permissao_ExibirSaldoEstoque, 6),
    VB_PERMISSAO(Permissao_ExibirTotalizadores, 7),
    VB_PERMISSAO(Permissao_ImportarCadatros, 8),
    VB_PERMISSAO(Permissao_ConfigurarImpressoraFiscal, 9),
    VB_PERMISSAO(Permissao_ProgramarECFFormaPagamento, 12),
    VB_PERMISSAO(Permissao_ProgramarECFAliquota, 13),
    VB_PERMISSAO(Permissao_ConfigurarAtalhos, 15),
    VB_PERMISSAO(Permissao_ConsultarPermissaoUsuario, 16),
    VB_PERMISSAO(Permissao_ManterPermissaoUsuario, 17),
    VB_PERMISSAO(Permissao_ExibirMonitoramentoSincronizacao, 18),
    VB_PERMISSAO(Permissao_ExibirTrocaOperador, 19),
    VB_PERMISSAO(Permissao_ConsultarPreVenda, 20),
    VB_PERMISSAO(Permissao_ManterPreVenda, 21),
    VB_PERMISSAO(Permissao_ConcederDescontoItemPV, 22),
    VB_PERMISSAO(Permissao_ConcederDescontoEspecialPV, 23),
    VB_PERMISSAO(Permissao_ConsultarDAV, 24),
    VB_PERMISSAO(Permissao_ManterDAV, 25),
    VB_PERMISSAO(Permissao_RecusarDAV, 26),
    VB_PERMISSAO(Permissao_ConcederDescontoItemDAV, 27),
    VB_PERMISSAO(Permissao_ImpressaoPDFDAV, 28),
    VB_PERMISSAO(Permissao_ConcederDescontoEspecialDAV, 29),
    VB_PERMISSAO(Permissao_ConsultarDAVOS, 30),
    VB_PERMISSAO(Permissao_ManterDAVOS, 31),
    VB_PERMISSAO(Permissao_RecusarDAVOS, 32),
    VB_PERMISSAO(Permissao_ConcederDescontoItemDAVOS, 33),
    VB_PERMISSAO(Permissao_ImpressaoPDFDAVOS, 34),
    VB_PERMISSAO(Permissao_ConcederDescontoEspecialDAVOS, 35),
    VB_PERMISSAO(Permissao_ConsultarMapaResumo, 36),
    VB_PERMISSAO(Permissao_ManterMapaResumo, 37),
    VB_PERMISSAO(Permissao_IntegrarCN, 38),
    VB_PERMISSAO(Permissao_IntegrarTQ, 39),
    VB_PERMISSAO(Permissao_ConsultarCupomEmitido, 40),
    VB_PERMISSAO(Permissao_IntegrarFT, 41),
    VB_PERMISSAO(Permissao_IntegrarES, 42),
    VB_PERMISSAO(Permissao_IntegrarFN, 43),
    VB_PERMISSAO(Permissao_EmitirCupomFiscal, 44),
    VB_PERMISSAO(Permissao_ConcederDescontoItemCF, 45),
    VB_PERMISSAO(Permissao_ConcederDescontoEspecialCF, 46),
    VB_PERMISSAO(Permissao_CancelarCupomFiscal, 47),
    VB_PERMISSAO(Permissao_CancelarCupomFiscalItem, 48),
    VB_PERMISSAO(Permissao_EmitirPreVenda, 49),
    VB_PERMISSAO(Permissao_EmitirDAV, 50),
    VB_PERMISSAO(Permissao_ImprimirDAV, 51),
    VB_PERMISSAO(Permissao_AtualizarBaseDadosLocal, 52),
    VB_PERMISSAO(Permissao_EncerrarECF, 53),
    VB_PERMISSAO(Permissao_EfetuarAberturaDia, 54),
    VB_PERMISSAO(Permissao_EfetuarFechamentoDia, 55),
    VB_PERMISSAO(Permissao_EfetuarSuprimento, 56),
    VB_PERMISSAO(Permissao_EfetuarSangria, 57),
    VB_PERMISSAO(Permissao_EfetuarTransacaoAdministrativaTEF, 58),
    VB_PERMISSAO(Permissao_ExibirInformacoesImpressora, 59),
    VB_PERMISSAO(Permissao_EfetuarAberturaGaveta, 60),
    VB_PERMISSAO(Permissao_EfetuarTrocaOperador, 61),
    VB_PERMISSAO(Permissao_InformarPesoBalanca, 62),
    VB_PERMISSAO(Permissao_ArqEletronicoEspelhoMFD, 63),
    VB_PERMISSAO(Permissao_ArqEletronicoCotepe1704, 64),
    VB_PERMISSAO(Permissao_RelGerencialDAVEmitidos, 65),
    VB_PERMISSAO(Permissao_RelGerencialMeiosPagto, 66),
    VB_PERMISSAO(Permissao_EmitirNotaManual, 67),
    VB_PERMISSAO(Permissao_AutorizarVendaBloqueada, 68),
    VB_PERMISSAO(Permissao_ConsultarRVM, 69),
    VB_PERMISSAO(Permissao_ManterRVM, 70),
    VB_PERMISSAO(Permissao_ManterExportacaoProdutos, 71),
    VB_PERMISSAO(Permissao_ConsultarExportacaoProdutos, 72),
    VB_PERMISSAO(Permissao_ExcluirExportacaoProdutos, 73),
    VB_PERMISSAO(Permissao_ManterExportacaoCupons, 74),
    VB_PERMISSAO(Permissao_ConsultarExportacaoCupons, 75),
    VB_PERMISSAO(Permissao_ExcluirExportacaoCupons, 76),
    VB_PERMISSAO(Permissao_EmitirRelatorioCuponsEmitidos, 77),
    VB_PERMISSAO(Permissao_EmitirFormularioMapasResumo, 78),
    VB_PERMISSAO(Permissao_EmitirRelatorioMapasResumo, 79),
    VB_PERMISSAO(Permissao_EmitirRelatorioLogCOO, 80),
    VB_PERMISSAO(Permissao_ArqEletronicoCotepe3505, 81),
    VB_PERMISSAO(Permissao_ArqEletronicoSpedFiscal, 82),
    VB_PERMISSAO(Permissao_ArqEletronicoSintegra, 83),
    VB_PERMISSAO(Permissao_EmitirRelatorioTrocaOperador, 84),
    VB_PERMISSAO(Permissao_EmitirRelatorioTotalizadoresAliquotas, 85),
    VB_PERMISSAO(Permissao_EmitirRelatorioTotalizadoresFormasPagto, 86),
    VB_PERMISSAO(Permissao_EmitirRelatorioTotalVendas, 87),
    VB_PERMISSAO(Permissao_EmitirRelatorioTransacoesTEF, 88),
    VB_PERMISSAO(Permissao_ArqEletronicoSpedFiscal1600, 89),
    VB_PERMISSAO(Permissao_ArqEletronicoSEFIIPE, 90),
    VB_PERMISSAO(Permissao_EmitirRelatorioPagamentosPorCupom, 91),
};

// Views the record's own struct as raw bytes, which C++ allows through unsigned char. The pointer
// is good only while registro lives.
const unsigned char* Bytes(const P& registro) {
    return reinterpret_cast<const unsigned char*>(&registro.GetDados());
}

// Adds no state; it only binds the parameter type for TEST_P.
class PermissaoUsuario : public testing::TestWithParam<CasoPermissao> {};

// Any non-zero byte grants: a 2 written by the setter reads back as 2 and
// touches no other byte.
TEST_P(PermissaoUsuario, FlagOwnsItsByteAndAnyNonZeroValueGrants) {
    // Must start out all zero, because the loop below expects 0 in each byte but one.
    P registro;
    (registro.*GetParam().set)(2);
    // Writing 2 rather than 1 shows that the byte is stored as given and not reduced to a boolean.
    EXPECT_EQ((registro.*GetParam().get)(), 2);
    EXPECT_NE((registro.*GetParam().get)(), 0) << "granted";
    for (std::size_t i = 0; i < sizeof(P::Dados); ++i) {
        // For the flag at offset 44, byte 44 must be 2 and the others 0. Starting at byte 0 also
        // covers the user's key in front of the flags.
        EXPECT_EQ(Bytes(registro)[i], i == GetParam().offset ? 2 : 0) << "byte " << i;
    }
}

// Makes one test per table row, so a misplaced flag fails alone and under its own index.
INSTANTIATE_TEST_SUITE_P(Cadastros, PermissaoUsuario, testing::ValuesIn(kPermissoes));

TEST(CQHDadosUsuarioPermissao, SetTodasPermissoesSetsEveryFlagAndNothingElse) {
    P registro;
    // A non-zero key shows whether setting all flags spills into the bytes before them.
    registro.SetPonteiroUsuario(41);
    registro.SetTodasPermissoes(1);
    // A set drops duplicates, so its size also proves that no two rows claim the same byte.
    std::set<std::size_t> flags;
    for (const CasoPermissao& caso : kPermissoes) {
        EXPECT_EQ((registro.*caso.get)(), 1) << caso.nome;
        flags.insert(caso.offset);
    }
    EXPECT_EQ(flags.size(), 85u);
    EXPECT_EQ(registro.GetPonteiroUsuario(), 41u);
    // Starts at 4 to skip the key, which holds 41 here. Bytes 10, 11 and 14 and those after 91 are
    // in no row and must still be zero.
    for (std::size_t i = 4; i < sizeof(P::Dados); ++i) {
        if (flags.count(i) == 0) {
            EXPECT_EQ(Bytes(registro)[i], 0) << "reserved byte " << i;
        }
    }

    // Going back to 0 shows that the argument is what gets written, not a fixed 1.
    registro.SetTodasPermissoes(0);
    for (const CasoPermissao& caso : kPermissoes) EXPECT_EQ((registro.*caso.get)(), 0) << caso.nome;
}

TEST(CQHDadosUsuarioPermissao, RecordsDifferingOnlyInAReservedByteAreUnequal) {
    P a, b;
    a.SetPermissao_EmitirCupomFiscal(1);
    b.SetPermissao_EmitirCupomFiscal(1);
    // Confirms equality first, so the differences found below can come only from the reserved
    // bytes.
    ASSERT_TRUE(a == b);
    // GetDados gives direct access to the struct, the only way to reach a byte that has no
    // accessor.
    b.GetDados().Reservado11[0] = 1;
    EXPECT_TRUE(a != b);
    // Restored so that the next byte is the single difference; otherwise the last check would pass
    // without testing it.
    b.GetDados().Reservado11[0] = 0;
    b.GetDados().Reservado92[35] = 1;
    EXPECT_FALSE(a == b);
}

}  // namespace
