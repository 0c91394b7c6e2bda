/*
 * Runs the name classification over a table of names, each row a test of its own, and checks how
 * the identification text is put together. The latter passes only in a build whose VB_PAF_SITE is
 * the address expected there.
 */
#include "vbtelas/kit/QHInformacoesSistema.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/QHTabelasCodigo.h"

namespace {

using I = CQHInformacoesSistema;

struct CasoNome {
    const char* nome;
    I::QHTipoRelatorioGerencial tipo;
};

class GetTipoRelatorioGerencialTest : public ::testing::TestWithParam<CasoNome> {};

// The name is printed on a failure, since the suite numbers its rows.
TEST_P(GetTipoRelatorioGerencialTest, ClassificaPeloInicioDoNome) {
    EXPECT_EQ(GetTipoRelatorioGerencial(GetParam().nome), GetParam().tipo) << GetParam().nome;
}

// Besides full names the rows cover a shortened name, lower case with and without an accent, a
// missing accent (no match) and a name that runs on past the report's (no match).
INSTANTIATE_TEST_SUITE_P(
    Nomes, GetTipoRelatorioGerencialTest,
    ::testing::Values(CasoNome{"DAV", I::RelatorioDAV}, CasoNome{"DAV-OS", I::RelatorioDAVOS},
                      CasoNome{"DAV EMITIDOS", I::RelatorioDAVEmitidos},
                      CasoNome{"MEIOS", I::RelatorioMeiosPagamento},
                      CasoNome{"meios de pagto", I::RelatorioMeiosPagamento},
                      CasoNome{"IDENT. PAF", I::RelatorioIdentificacaoPAF},
                      CasoNome{"promissória", I::RelatorioPromissoria},
                      CasoNome{"PROMISSORIA", I::RelatorioNenhum},
                      CasoNome{"PARAM. CONFIG.", I::RelatorioParametrosConfiguracao},
                      CasoNome{"TEF", I::RelatorioTEF}, CasoNome{"", I::RelatorioNenhum},
                      CasoNome{"MEIOS DE PAGTO E MAIS", I::RelatorioNenhum},
                      CasoNome{"GERAL", I::RelatorioNenhum}));

// Program name and version come from their own functions, so a new version does not break the
// test.
TEST(GetIdentificacaoAplicativo, ProgramaVersaoEEndereco) {
    EXPECT_EQ(GetIdentificacaoAplicativo(),
              GetNomePAF() + " V" + GetVersaoPAF() + " - www.example.com");
}

}  // namespace
