#pragma once
// What the screen tests of the DAV-type programs share: a temporary
// registry with the system's messages, a program on company 01, the test
// back end, a fake message presenter and the program's frame.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "davcomum/telas/MainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "davcomum/telas/DlgFiltro.h"
#include "davcomum/telas/DocumentoPVDAV.h"
#include "davcomum/telas/FormViewPVDAV.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/QHEditConsulta.h"

// Product 100 with a long name on the back end (by number and by code),
// and an item of it with the widest amounts a form shows: 9.999 x
// 1.999,99 less 99,99 each.
inline constexpr uint32_t kProdutoLongo = 100;
inline void DefineProdutoLongo(CDadosAcessoTeste& dados) {
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServicoChave(kProdutoLongo);
    produto.SetCodigoProdutoServico("7891234567890");
    produto.SetNomeProdutoServico("ACUCAR CRISTAL ORGANICO PACOTE 1KG");
    produto.SetTipoProdutoServico('P');
    dados.DefineRegistro(kProdutoLongo, produto);
    dados.DefineRegistroCodigo(produto.GetCodigoProdutoServico(), produto);
}
inline CQHDadosPVDAVItem ItemMaiorValor() {
    CQHDadosPVDAVItem item;
    item.SetPonteiroProdutoServicoChave(kProdutoLongo);
    item.SetTipoProdutoServico('P');
    item.SetQuantidade(CyDe(99990000));
    item.SetVlrUnitario(CyDe(19999900));
    item.SetVlrDescontoUnitario(CyDe(999900));
    item.SetVlrTotalItem(CyDe(199979000100));
    item.SetVlrTotalDesconto(CyDe(9998000100));
    item.SetVlrFinalItem(CyDe(189981000000));
    return item;
}

// A salesperson, client and price table with names as long as the
// demo's, shown beside their look-ups in the form's header.
inline void MostraNomes(CDadosAcessoTeste& dados, wxWindow* form, const IdsFormPVDAV& ids) {
    CQHDadosVendedor vendedor;
    vendedor.SetPonteiroVendedor(3);
    vendedor.SetCodigo("3");
    vendedor.SetNome("CARLOS VENDEDOR DE OLIVEIRA");
    dados.DefineRegistro(3u, vendedor);
    dados.DefineRegistroCodigo(vendedor.GetCodigo(), vendedor);
    CQHDadosCliente cliente;
    cliente.SetPonteiroCliente(4);
    cliente.SetCodigo("1007");
    cliente.SetNome("MERCADO DEMONSTRACAO LTDA");
    dados.DefineRegistro(4u, cliente);
    dados.DefineRegistroCodigo(cliente.GetCodigo(), cliente);
    CQHDadosTabelaPreco tabela;
    tabela.SetPonteiroTabelaPreco(5);
    tabela.SetCodigoTabelaPreco("1");
    tabela.SetNomeTabelaPreco("TABELA DE PRECOS VAREJO");
    dados.DefineRegistro(5u, tabela);
    dados.DefineRegistroCodigo(tabela.GetCodigoTabelaPreco(), tabela);
    const int edits[][2] = {{ids.vendedor, 3}, {ids.cliente, 4}, {ids.tabProdutos, 5}};
    for (const auto& [id, ponteiro] : edits)
        if (auto* edit = dynamic_cast<CQHEditConsulta*>(form->FindWindow(id)))
            edit->SetPosicao(static_cast<uint32_t>(ponteiro));
        else
            ADD_FAILURE() << "no look-up " << id;
}

class MolduraPVDAVTeste : public ::testing::Test {
protected:
    explicit MolduraPVDAVTeste(const ProgramaPVDAV& programaPVDAV)
        : m_programaPVDAV(programaPVDAV) {}

    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->m_empresa = "01";
        programa.GetAppInfo()->m_usuario = 1;
        gerenciador = new wxDocManager;
        moldura = new CMainFrame(gerenciador, m_programaPVDAV);
        wxTheApp->SetTopWindow(moldura);
    }
    void TearDown() override {
        // At once: a shown frame still gets events after its manager is gone.
        wxTheApp->SetTopWindow(nullptr);
        delete moldura;
        delete gerenciador;
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The main window at 1024x768: the list and the whole entry form, with
    // every optional item row, the names beside the look-ups and an item of
    // the widest amounts; then the filter. The user must hold the
    // program's rights. Expects every window whole, nothing to scroll.
    void ConfereJanelas(const std::string& nome) {
        DefineProdutoLongo(acesso.Dados());
        acesso.Dados().DefineRegistro(0u, CQHDadosMestreFilial());
        // Every optional item row shown: the tallest form.
        CQHDadosMestre mestre;
        mestre.SetPermiteMultiplasTabelasPreco(1);
        mestre.SetPreVendaHabilitarUsoLocalEstoque(1);
        acesso.Dados().DefineRegistro(0u, mestre);
        auto* documento = new CDocumentoPVDAV(m_programaPVDAV);
        auto* formulario = new CFormViewPVDAV(m_programaPVDAV);
        formulario->SetDocument(documento);
        ASSERT_TRUE(formulario->OnCreate(documento, 0));
        documento->OnInicializa();
        documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
        documento->GetTrabalho().AdicionaItem(ItemMaiorValor());
        documento->GetTrabalho().SetVlrTotalItens(CyDe(189981000000));
        formulario->MostraCopia();
        MostraNomes(acesso.Dados(), formulario->GetFormulario(), formulario->Ids());
        moldura->SetSize(kTelaEscritorio);
        moldura->Show();
        EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, nome), "");
        AcaoDialogoTeste<CDlgFiltro> acao;
        std::string faltas = "not opened";
        acao.Ao([&faltas, &nome](CDlgFiltro& d) {
            faltas = ConfereTela(&d, kTelaEscritorio, nome + "_filtro");
        });
        documento->EditaFiltro();
        EXPECT_EQ(faltas, "");
        for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
        moldura->Hide();
        delete documento;
    }

    const ProgramaPVDAV& m_programaPVDAV;
    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHZVVelmoPrograma programa;
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
};
