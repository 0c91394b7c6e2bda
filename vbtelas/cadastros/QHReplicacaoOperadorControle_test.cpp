/*
 * Checks the operator change against a control file on disk. One test writes a record, changes it
 * through the object the factory creates and reads it back; the other expects a failure when the
 * file is absent or empty.
 */
#include "vbtelas/cadastros/QHReplicacaoOperadorControle.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

using QHReplicacaoOperadorControle = SincronizacaoTeste;

TEST_F(QHReplicacaoOperadorControle, TrocaDeOperadorNoArquivoDeControle) {
    // The file as the first download left it: company, printer, operator 7.
    REG_QH_CTRL_REPLICADO& r = controle_.GetRegCtrlReplicado();
    CQHControleSincronizacao::GravaEmpresaControle(&r, kEmpresa);
    CQHControleSincronizacao::GravaSerialControle(&r, kSerie);
    r.PonteiroUsuario = 7;
    ASSERT_EQ(controle_.GravarArquivoReplicacao(), 0);

    CQHReplicacaoOperadorControle::Registra();
    std::unique_ptr<CQHReplicacaoOperador> troca = CQHReplicacaoOperador::Cria();
    // The factory is shared by the whole program, so it is cleared at once to keep it from other
    // tests; the object already created is unaffected.
    CQHReplicacaoOperador::SetFabrica(nullptr);
    ASSERT_TRUE(troca);
    ASSERT_EQ(troca->Inicializa(kEmpresa, 7, 1), 0);
    ASSERT_EQ(troca->LerArquivoControle(), 0);
    EXPECT_EQ(troca->GetOperador(), 7u);
    troca->SetOperador(12);
    troca->SetDataHoraTroca(20261214, 153000);
    ASSERT_EQ(troca->GravarArquivoReplicacao(), 0);

    // A fresh controller proves that the values come from the file and not from the memory of the
    // one that wrote them.
    CQHControleSincronizacao lido;
    ASSERT_EQ(lido.LerArquivoControle(), 0);
    const REG_QH_CTRL_REPLICADO& l = lido.GetRegCtrlReplicado();
    // Packed fields are copied out: gtest binds its arguments to references.
    const auto usuario = l.PonteiroUsuario;
    const auto data = l.DataTrocaOperador;
    const auto hora = l.HoraTrocaOperador;
    EXPECT_EQ(usuario, 12u);
    EXPECT_EQ(data, 20261214u);
    EXPECT_EQ(hora, 153000u);
    // What the operator change does not own stays as it was.
    EXPECT_EQ(CQHControleSincronizacao::LeEmpresaControle(l), kEmpresa);
    EXPECT_EQ(CQHControleSincronizacao::LeSerialControle(l), kSerie);
}

TEST_F(QHReplicacaoOperadorControle, ArquivoAusenteOuVazioFalha) {
    CQHReplicacaoOperadorControle troca;
    ASSERT_EQ(troca.Inicializa(kEmpresa, 7, 1), 0);
    // Nothing has been written yet in this test, so this is the absent file; the next step creates
    // an empty one.
    EXPECT_LT(troca.LerArquivoControle(), 0);
    Grava(Replicado("QHCTRREP.DAT"), "");
    EXPECT_LT(troca.LerArquivoControle(), 0);
}

}  // namespace
