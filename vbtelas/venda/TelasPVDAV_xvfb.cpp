// Screen smoke tests of the PV/DAV dialogs under Xvfb: the emission dialog
// over the coupon engine, the lookup over a list (pre-sale mode, moved
// columns), and the payment plan and desired value dialogs opened and left.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>

#include <any>

#include "test/support/PrincipalWx.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/NucleoGrade.h"
#include "vbtelas/venda/PainelVendaTeste.h"
#include "vbtelas/venda/QHConsultaPVDAVDlg.h"
#include "vbtelas/venda/QHEmissaoPVDAVDlg.h"
#include "vbtelas/venda/QHGridPVDAV.h"
#include "vbtelas/venda/QHPagamentoPVDAVDlg.h"
#include "vbtelas/venda/QHValorDesejadoPVDAV.h"
#include "vbtelas/venda/RoteiroDialogosTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

class TelasPVDAVXvfb : public PainelVendaTeste, public RoteiroDialogosTeste {
protected:
    void SetUp() override {
        PainelVendaTeste::SetUp();
        Inicia();
    }
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = kUsuario;
        c.sessao = 1;
        c.conexoes = motor->GetConexoes();
        return c;
    }
    static std::string Rotulo(CQHDialog& d, int id) {
        wxWindow* j = d.FindWindow(id);
        return j ? std::string(j->GetLabel().ToUTF8().data()) : "?";
    }
};

TEST_F(TelasPVDAVXvfb, EmissaoTituloBotaoECancelar) {
    std::string titulo, botao;
    Roteiro({{12178, [&](CQHDialog& d) {
                  titulo = d.GetTitle().ToUTF8().data();
                  botao = Rotulo(d, 13709);
                  Clica(&d, IDCANCEL);
              }}});
    motor->SetProximaAtividade(C::AtividadeFinalizacaoVenda);
    EXPECT_EQ(CQHEmissaoPVDAVDlg::Executa(*motor, Contexto()), IDCANCEL);
    ASSERT_EQ(abertos, (std::vector<uint32_t>{12178}));
    EXPECT_EQ(titulo, "Emiss\xC3\xA3o de Pr\xC3\xA9-Venda");  // as the window shows it (UTF-8)
    EXPECT_EQ(botao, "Emitir");
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(TelasPVDAVXvfb, ConsultaSemTipoColunasMovidasEOk) {
    T_Lista<CQHDadosPVDAV> lista;
    for (int64_t n : {7, 8}) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(1);
        d.SetChaveCompostaPVDAV(static_cast<uint64_t>(0x100 + n));
        d.SetNumeroSequencial(n);
        lista.Adiciona(d);
    }
    ConsultaTela consulta;
    consulta.lista = &lista;
    consulta.modoPreVenda = true;
    consulta.titulo = "Consulta Pré-Venda";
    ContextoTela c = Contexto();
    c.consulta = &consulta;
    std::string titulo;
    int larguraTipo = -1;
    std::string numeroAntes, numeroDepois;
    Roteiro({{12139, [&](CQHDialog& d) {
                  titulo = d.GetTitle().ToUTF8().data();
                  auto* grade = static_cast<CQHConsultaPVDAVDlg&>(d).GetGrade();
                  NucleoGrade* nucleo = grade->GetGridCore();
                  larguraTipo = nucleo->GetLarguraColuna(grade->GetPosNaGrid("Tipo") + 1);
                  const int numero = grade->GetPosNaGrid("Número") + 1;
                  numeroAntes = grade->TextoCelula(1, numero);
                  // "Número" moved before the first column keeps its content.
                  nucleo->MoveColunas(numero, numero, 1);
                  numeroDepois = grade->TextoCelula(1, grade->GetPosNaGrid("Número") + 1);
                  Clica(&d, IDOK);
              }}});
    EXPECT_EQ(CQHConsultaPVDAVDlg::Executa(c), IDOK);
    EXPECT_EQ(titulo, "Consulta Pr\xC3\xA9-Venda");
    EXPECT_EQ(larguraTipo, 0);
    EXPECT_EQ(numeroAntes, "7");
    EXPECT_EQ(numeroDepois, "7");
    EXPECT_EQ(consulta.chaveEscolhida, 0x107u);
}

TEST_F(TelasPVDAVXvfb, PagamentoEValorDesejadoAbremEFecham) {
    CQHTrataDadosDAV regras;
    ASSERT_EQ(regras.Inicializa("EMP01", kUsuario, 1), 0);
    regras.SetConexoes(motor->GetConexoes());
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(2);
    documento.SetPonteiroFilial(kFilial);
    Roteiro({{12116, [](CQHDialog& d) { Clica(&d, IDCANCEL); }},
             {12122, [](CQHDialog& d) { Clica(&d, IDOK); }}});
    CQHPagamentoPVDAVDlg pagamento;
    pagamento.SetTrataDados(&regras);
    pagamento.SetDadosPVDAV(&documento);
    pagamento.InicializaDlgSemDoModal("EMP01", kUsuario, 1, false);
    pagamento.SetConexoes(motor->GetConexoes());
    EXPECT_EQ(pagamento.InicializaDlg(), IDCANCEL);
    CQHValorDesejadoPVDAV valor;
    valor.SetValorMaximo(CyDe(50000));
    valor.InicializaDlgSemDoModal("EMP01", kUsuario, 1, false);
    valor.SetConexoes(motor->GetConexoes());
    EXPECT_EQ(valor.InicializaDlg(), IDOK);
    EXPECT_EQ(valor.GetValorDesconto().int64, 50000);
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12116, 12122}));
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
