/*
 * Checks the engine's automatic update against a fake server: a staged download is moved into the
 * replicated base, a second call finds nothing to do, and a held transfer lock makes it fail.
 */
#include "vbtelas/cadastros/AtualizacaoAutomaticaBaseLocal.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/QHArqMarca.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

using AtualizacaoAutomaticaBaseLocal = SincronizacaoTeste;

TEST_F(AtualizacaoAutomaticaBaseLocal, MoveODownloadPreparado) {
    servidor_.nomes = {"QHCLIENT.DAT"};
    servidor_.arquivos = {{"QHCLIENT.DAT", "clientes"}};
    // Only stages the file; the update below has to move it.
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), 0);
    CQHControleEmissaoCupomFiscal motor;
    EXPECT_TRUE(atualizacao_automatica::VerificarAtualizacaoAutomaticaBaseLocal(motor));
    EXPECT_EQ(Le(Replicado("QHCLIENT.DAT")), "clientes");
    // Nothing staged: nothing to do, no failure.
    EXPECT_TRUE(atualizacao_automatica::VerificarAtualizacaoAutomaticaBaseLocal(motor));

    CQHArqMarca outra;  // the transfer lock held elsewhere
    ASSERT_EQ(outra.CriaMarca(CQHControleSincronizacao::GetPastaTransferencia(),
                              CQHControleSincronizacao::kMarcaTransferencia),
              0);
    // outra is still in scope and holds the lock, so the update fails even with nothing staged.
    EXPECT_FALSE(atualizacao_automatica::VerificarAtualizacaoAutomaticaBaseLocal(motor));
}

}  // namespace
