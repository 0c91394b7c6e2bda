// A service order's life on a loopback server program with the demo
// company, through the remote facade as VbOficina reaches it: the server
// checks the DAV-OS rights (maintain to write, refuse for a refusal), the
// filter finds it by its plate, and the list loader reads it back whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "davcomum/logica/RegistroQHDadosPVDAV.h"
#include "davcomum/logica/RotinasDAV.h"
#include "davcomum/logica/ServidorDemoPVDAVTeste.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vboficina/logica/FiltroDAVOS.h"
#include "vboficina/logica/ObjetoOS.h"

namespace {

class OrdemServicoServidor : public ServidorDemoPVDAVTeste {
protected:
    // The salesperson maintains service orders; the supervisor may only
    // refuse them; the cashier maintains DAVs but no service orders.
    void DefinePermissoes(_REG_QH_USUARIO_PERMISSAOPS& vendedor,
                          _REG_QH_USUARIO_PERMISSAOPS& supervisor,
                          _REG_QH_USUARIO_PERMISSAOPS& caixa) override {
        vendedor.Permissao_ConsultarDAVOS = 1;
        vendedor.Permissao_ManterDAVOS = 1;
        supervisor.Permissao_RecusarDAVOS = 1;
        caixa.Permissao_ManterDAV = 1;
        caixa.Permissao_RecusarDAV = 1;
    }

    CQHDadosPVDAV NovaOS(const char* placa) {
        CQHDadosPVDAV d = NovoDocumento(CQHDadosPVDAV::kTipoDAVOS);
        d.AdicionaItem(NovoItem(PrimeiroProdutoServico('S'), 'S', CyDe(10000), CyDe(1234500)));
        // The object as the general tab collects it.
        LogicaObjetoOS objeto;
        objeto.TrocaPainel(kObjetoAutomovel);
        objeto.Painel().placa = placa;
        objeto.Painel().renavam = "0123456789";
        objeto.Painel().ano = 2019;
        objeto.Painel().marca = 1;
        objeto.Painel().modelo = 2;
        objeto.ColetaInfoOS(&d);
        return d;
    }

    std::vector<uint64_t> Lista(const REG_FILTRO_DAVOS& filtro) {
        return ServidorDemoPVDAVTeste::Lista(filtro.MontaFiltroPVDAV());
    }
};

}  // namespace

TEST_F(OrdemServicoServidor, RightsOfKindFourAreCheckedByTheServer) {
    CQHDadosPVDAV os = NovaOS("ABC1D23");
    uint64_t chave = 0;
    Como("CAIXA");
    EXPECT_EQ(f_.GravaPVDAV(0, &os, &chave), canal::kAcessoNegado)
        << "the DAV right does not write a service order";
    Como("SUPERVISOR");
    EXPECT_EQ(f_.GravaPVDAV(0, &os, &chave), canal::kAcessoNegado) << "refusing is not keeping";
    Como("VENDEDOR");
    const long status = f_.GravaPVDAV(0, &os, &chave);
    ASSERT_EQ(status, 0) << std::hex << status << " " << f_.GetUltimoErro()->GetHr();
    ASSERT_EQ(TrataGravacaoPVDAV(status, chave, &os), 0);
    ASSERT_NE(chave, 0u);

    // Refused: not by the cashier, by the supervisor, and only as a refusal.
    CQHDadosPVDAV recusada = os;
    for (int i = 0; i < recusada.GetQuantidadeItem(); ++i)
        recusada.GetRefItem(i).SetSituacaoItem(2);
    recusada.SetSituacao(16);
    uint64_t saida = 0;
    Como("CAIXA");
    EXPECT_EQ(f_.GravaPVDAV(chave, &recusada, &saida), canal::kAcessoNegado);
    Como("SUPERVISOR");
    CQHDadosPVDAV alterada = recusada;
    alterada.GetRefInfoOS(0).SetPlaca("ZZZ9Z99");
    EXPECT_EQ(f_.GravaPVDAV(chave, &alterada, &saida), canal::kAcessoNegado)
        << "a change beyond the refusal needs the maintain right";
    ASSERT_EQ(f_.GravaPVDAV(chave, &recusada, &saida), 0);
    Como("VENDEDOR");

    // Found by its plate alone, read for the list and whole when selected.
    REG_FILTRO_DAVOS filtro;
    filtro.Placa = "ABC1D23";
    const std::vector<uint64_t> chaves = Lista(filtro);
    ASSERT_EQ(std::count(chaves.begin(), chaves.end(), chave), 1);
    filtro.Placa = "OUT0R00";
    EXPECT_EQ(Lista(filtro).size(), 0u);

    CRegistroQHDadosPVDAV registro(kProgramaOficina);
    registro.SetConexao(&f_);
    registro.AlocaRegistros(static_cast<int>(chaves.size()), chaves.data());
    const int posicao = registro.GetPosicao(chave);
    ASSERT_NE(registro.GetRegistro(posicao), nullptr);
    ASSERT_TRUE(registro.RecarregaRegistro(posicao));
    CQHDadosPVDAV inteiro = *registro.GetRegistro(posicao);
    EXPECT_EQ(inteiro.GetTipoPVDAV(), CQHDadosPVDAV::kTipoDAVOS);
    EXPECT_EQ(FormataSituacaoPVDAV(inteiro.GetSituacao(), inteiro.GetTipoPVDAV()), "REC");
    ASSERT_EQ(inteiro.GetQuantidadeItem(), 1);
    EXPECT_EQ(inteiro.GetRefItem(0).GetSituacaoItem() & 2, 2);
    LogicaObjetoOS objeto;
    objeto.MostraInfoOS(&inteiro);
    EXPECT_EQ(objeto.Tipo(), kObjetoAutomovel);
    EXPECT_EQ(objeto.Painel().placa, "ABC1D23");
    EXPECT_EQ(objeto.Painel().renavam, "0123456789");
    EXPECT_EQ(objeto.Painel().ano, 2019);
    EXPECT_EQ(objeto.Painel().marca, 1u);
    EXPECT_EQ(objeto.Painel().modelo, 2u);
}
