// The settings screens under Xvfb against a server on loopback started by
// the test, on the demo company: each opens through the screen factory as
// the launcher opens it, is typed into as a user would, and what it wrote
// is read back through the server objects on the company folder, never
// through the dialog. A cashier's session gets every write refused.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/init.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "test/support/TelasPropriedadesTeste.h"
#include "vbnucleo/registros/QHRegrasControle.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbtelas/cadastros/QHGridUsuarioLimiteDesconto.h"

namespace {

// gtest binds its arguments to references: packed fields go in by value.
template <class T>
T Valor(T campo) {
    return campo;
}

TEST_F(TelasPropriedadesXvfb, GeraisAplicadasSemMudarGravamOQueLeram) {
    _REG_QH_MESTREPS esperado = LeMestre();
    EXPECT_EQ(Abre(IDD_PROPRIEDADES, [](CQHDialog& d) { Clica(&d, IDOK); }), IDOK);
    EXPECT_TRUE(apresentador_.caixas.empty());
    // The normalisations of the store steps: the empty DAV header and the
    // search order written as the list shows it.
    CQHDadosMestre normalizado;
    normalizado.CopiarDe(&esperado);
    if (normalizado.GetDescricaoCabecalhoDAV().empty())
        normalizado.SetDescricaoCabecalhoDAV("ORÇAMENTO");
    LogicaPropriedades ordem;
    ordem.Mostra(normalizado);
    ordem.Guarda(normalizado);
    _REG_QH_MESTREPS depois = LeMestre();
    const auto* a = reinterpret_cast<const uint8_t*>(&normalizado.GetDados());
    const auto* b = reinterpret_cast<const uint8_t*>(&depois);
    for (size_t i = 0; i < sizeof depois; ++i) {
        EXPECT_EQ(a[i], b[i]) << "byte " << i;
    }
}

TEST_F(TelasPropriedadesXvfb, GeraisDigitadasChegamAoServidorERecusaNaoGrava) {
    using L = LogicaPropriedades;
    const _REG_QH_MESTREPS antes = LeMestre();
    EXPECT_EQ(Abre(IDD_PROPRIEDADES,
                   [](CQHDialog& d) {
                       Marca(&d, L::IDC_ADERE_VERAO);  // no dates: refused with 110
                       Clica(&d, L::IDC_APLICAR);
                   }),
              99);
    ASSERT_EQ(apresentador_.caixas.size(), 1u);
    EXPECT_EQ(apresentador_.caixas[0].numero, 110);
    const _REG_QH_MESTREPS recusado = LeMestre();
    EXPECT_EQ(std::memcmp(&antes, &recusado, sizeof antes), 0);

    EXPECT_EQ(Abre(IDD_PROPRIEDADES,
                   [](CQHDialog& d) {
                       Digita(&d, L::IDC_LIMITE_SANGRIA, "150,00");
                       Marca(&d, 13213);
                       Digita(&d, L::IDC_CABECALHO_DAV, "PEDIDO");
                       // "Referência" one place up, with the arrow.
                       EscolheLinha(&d, L::IDC_PRIORIDADE, 1);
                       wxWindow* seta = d.FindWindow(L::IDC_PRIORIDADE_SPIN);
                       ASSERT_NE(seta, nullptr);
                       wxSpinEvent sobe(wxEVT_SPIN_UP, L::IDC_PRIORIDADE_SPIN);
                       sobe.SetEventObject(seta);
                       seta->GetEventHandler()->ProcessEvent(sobe);
                       Clica(&d, IDOK);
                   }),
              IDOK);
    const _REG_QH_MESTREPS depois = LeMestre();
    EXPECT_EQ(Valor(depois.LimiteParaSangria.int64), 1500000);
    EXPECT_EQ(Valor(depois.CupomFiscalConfirmarAbertura), 1);
    EXPECT_EQ(std::string(depois.DescricaoCabecalhoDAV), "PEDIDO");
    EXPECT_EQ(Valor(depois.ValorPesquisaProdutoReferencia), 0);
    EXPECT_EQ(Valor(depois.ValorPesquisaProdutoCodigo), 1);
    EXPECT_EQ(Valor(depois.ValorPesquisaProdutoCodigoBarras), 2);
}

TEST_F(TelasPropriedadesXvfb, FilialComMinutosELimiteDeUsuario) {
    using L = LogicaPropriedadesFilial;
    using E = LogicaExcecoesFilial;
    EXPECT_EQ(Abre(IDD_PROPRIEDADES_FILIAL,
                   [](CQHDialog& d) {
                       Digita(&d, L::IDC_MINUTOS_SINCRONIZACAO, "7");
                       DigitaConsulta(&d, E::IDC_USUARIO, "CAIXA");
                       Digita(&d, E::IDC_LIMITE, "5,00");
                       Clica(&d, E::IDC_ADICIONAR);
                       auto* grade =
                           dynamic_cast<CQHGridUsuarioLimiteDesconto*>(d.FindWindow(E::IDC_GRADE));
                       ASSERT_NE(grade, nullptr);
                       // The demo's salesperson and supervisor limits and the new one.
                       EXPECT_EQ(grade->GetQuantidadeRegistros(), 3);
                       Clica(&d, IDOK);
                   }),
              IDOK);
    EXPECT_TRUE(apresentador_.caixas.empty());
    _REG_QH_MESTRE_FILIALPS filial{};
    ASSERT_EQ(mestre_.LeMestreFilial(1, &filial, 0xFFFF), 0);
    EXPECT_EQ(Valor(filial.MinutosEntreSincronizacoes), 7);
    ASSERT_EQ(Valor(filial.QuantidadeLimiteDesconto), 3);
    const _REG_QH_LIMITE_DESCONTOPS* inicio = filial.ListaLimiteDesconto;
    const _REG_QH_LIMITE_DESCONTOPS* fim = inicio + filial.QuantidadeLimiteDesconto;
    const auto* caixa =
        std::find_if(inicio, fim, [](const auto& l) { return l.PonteiroUsuario == 2u; });
    ASSERT_NE(caixa, fim);
    EXPECT_EQ(Valor(caixa->LimiteDesconto.int64), 50000);
    EXPECT_EQ(Valor(caixa->TipoLimiteDesconto), 2);
    CQHDadosMestreFilial::LiberaCopia(filial);
}

TEST_F(TelasPropriedadesXvfb, FilialAplicadaSemMudarGravaOQueLeuTambemNoModoPAF) {
    _REG_QH_MESTRE_FILIALPS antes{};
    ASSERT_EQ(mestre_.LeMestreFilial(1, &antes, 0), 0);
    EXPECT_EQ(Abre(IDD_PROPRIEDADES_FILIAL, [](CQHDialog& d) { Clica(&d, IDOK); }), IDOK);
    EXPECT_TRUE(apresentador_.caixas.empty());
    _REG_QH_MESTRE_FILIALPS depois{};
    ASSERT_EQ(mestre_.LeMestreFilial(1, &depois, 0), 0);
    // Only the fields before the record's trailer; the trailer is the server's.
    EXPECT_EQ(std::memcmp(&antes, &depois, offsetof(_REG_QH_MESTRE_FILIALPS, ListaLimiteDesconto)),
              0);

    // The service mode shows the PAF page alone and still writes the record.
    Ao(IDD_PROPRIEDADES_FILIAL, [](CQHDialog& d) {
        auto* tab = dynamic_cast<CQHTabCtrl*>(d.FindWindow(LogicaPropriedadesFilial::IDC_TAB));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetPageCount(), 1u);
        EXPECT_EQ(TextoDeWx(tab->GetPageText(0)), "Configuração");
        Digita(&d, LogicaConfiguracaoPAF::IDC_UF, "ES");
        Clica(&d, LogicaConfiguracaoPAF::IDC_PADRAO);
        Clica(&d, IDOK);
    });
    ContextoTela c;
    c.empresa = CPreparaDemo::kEmpresa;
    c.usuario = 1;
    c.sessao = 1;
    c.conexoes = &supervisor_;
    EXPECT_EQ(AbrePropriedadesFilial(c, true), IDOK);
    ASSERT_EQ(mestre_.LeMestreFilial(1, &depois, 0), 0);
    EXPECT_EQ(std::string(depois.UFFilial), "ES");
    EXPECT_EQ(Valor(depois.ConfiguracaoPAF_Perfil), 3);
    EXPECT_EQ(Valor(depois.ConfiguracaoPAF_EquipamentoEmissorDAV), 0);
    EXPECT_EQ(Valor(depois.ConfiguracaoPAF_ImprimirCodBarrasPV), 0);
    EXPECT_EQ(Valor(depois.MinutosEntreSincronizacoes), Valor(antes.MinutosEntreSincronizacoes));
}

// The office screen as a dialog may fill it: under a window manager (its
// lane), the work area a desktop's panel leaves.
wxSize TelaUtil() {
    const wxSize area = wxDisplay(0u).GetClientArea().GetSize();
    return wxSize(std::min(area.x, kTelaEscritorio.x), std::min(area.y, kTelaEscritorio.y));
}

// Where the dialog lies off that area: a dialog that fits the area must
// also open inside it, title bar and buttons in sight.
std::string ForaDaArea(wxWindow* dlg) {
    AssentaJanela();
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect r = dlg->GetScreenRect();
    if (area.Contains(r)) return "";
    return "off the work area: " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
           std::to_string(r.width) + "x" + std::to_string(r.height) + " in " +
           std::to_string(area.width) + "x" + std::to_string(area.height) + "\n";
}

// What a dialog's pages leave off the office screen, one page after the
// other, into faltas; then the dialog is cancelled.
std::function<void(CQHDialog&)> ConferePastas(int idTab, const std::string& nome,
                                              std::string& faltas) {
    return [idTab, nome, &faltas](CQHDialog& d) {
        auto* tab = dynamic_cast<CQHTabCtrl*>(d.FindWindow(idTab));
        ASSERT_NE(tab, nullptr);
        const wxSize tela = TelaUtil();
        faltas = ForaDaArea(&d);
        for (size_t i = 0; i < tab->GetPageCount(); ++i) {
            tab->SelecionaPasta(static_cast<int>(i));
            faltas += ConfereTela(&d, tela, nome + std::to_string(i));
        }
        Clica(&d, IDCANCEL);
    };
}

// Each page of the general properties whole at the office screen (in its
// lane, inside a window manager's work area): the names beside the
// look-ups were drawn under the look-up buttons.
TEST_F(TelasPropriedadesXvfb, GeraisCabemNaTelaDoEscritorioEmCadaPasta) {
    std::string faltas = "not opened";
    EXPECT_EQ(Abre(IDD_PROPRIEDADES,
                   ConferePastas(LogicaPropriedades::IDC_TAB, "propriedades_gerais_", faltas)),
              IDCANCEL);
    EXPECT_EQ(faltas, "");
}

// At 1024x768 each page of the branch properties shows its labels, boxes
// and the exceptions' limits whole, nothing drawn over another. Under a
// window manager (its lane) the dialog is measured with its title bar and
// borders against the work area a desktop's panel leaves: 762 pixels tall,
// it ran its buttons off a 768-pixel screen.
TEST_F(TelasPropriedadesXvfb, FilialCabeNaTelaDoEscritorioEmCadaPasta) {
    std::string faltas = "not opened";
    EXPECT_EQ(Abre(IDD_PROPRIEDADES_FILIAL, ConferePastas(LogicaPropriedadesFilial::IDC_TAB,
                                                          "propriedades_filial_", faltas)),
              IDCANCEL);
    EXPECT_EQ(faltas, "");
}

TEST_F(TelasPropriedadesXvfb, AtalhoCapturadoChegaAoServidor) {
    EXPECT_EQ(Abre(IDD_ATALHOS, CapturaCtrlShiftKNaTela8), IDOK);
    EXPECT_TRUE(apresentador_.caixas.empty());
    _REG_QH_LISTA_ATALHOPS lista{};
    ASSERT_GE(mestre_.BuscaAtalhos(8, &lista), 0);
    bool achou = false;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        if (lista.Lista[i].Tecla == 75 && lista.Lista[i].Modificador == 5) achou = true;
    }
    delete[] lista.Lista;
    EXPECT_TRUE(achou);
}

// The import stamps, in the order of the dialog's tables.
std::vector<std::pair<uint32_t, uint32_t>> Carimbos(const _REG_QH_MESTREPS& m) {
    return {{m.DataAtualizacaoUsuario, m.HoraAtualizacaoUsuario},
            {m.DataAtualizacaoFiliais, m.HoraAtualizacaoFiliais},
            {m.DataAtualizacaoClientes, m.HoraAtualizacaoClientes},
            {m.DataAtualizacaoVendedores, m.HoraAtualizacaoVendedores},
            {m.DataAtualizacaoFormasPagamento, m.HoraAtualizacaoFormasPagamento},
            {m.DataAtualizacaoCondicoesPagamento, m.HoraAtualizacaoCondicoesPagamento},
            {m.DataAtualizacaoMensagens, m.HoraAtualizacaoMensagens},
            {m.DataAtualizacaoTabPrecos, m.HoraAtualizacaoTabPrecos},
            {m.DataAtualizacaoUnidadesMedida, m.HoraAtualizacaoUnidadesMedida},
            {m.DataAtualizacaoProdutosServicos, m.HoraAtualizacaoProdutosServicos},
            {m.DataAtualizacaoEstoqueProdutos, m.HoraAtualizacaoEstoqueProdutos},
            {m.DataAtualizacaoEmissoresECF, m.HoraAtualizacaoEmissoresECF},
            {m.DataAtualizacaoEquipamentos, m.HoraAtualizacaoEquipamentos}};
}

TEST_F(TelasPropriedadesXvfb, ImportarClientesTrazONovoClienteECarimbaSoClientes) {
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open(pasta_.Arquivo("velmo.db").c_str(), &base), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(base,
                     "INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa, cidade, uf) "
                     "VALUES (900, 'C9900', 'Cliente Novo', '52998224725', 'F', 'Sao Paulo', 'SP')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(base);
    // Stopped at the present: the session's deadline keeps counting on it.
    DataHora agora = Relogio::Atual().Agora();
    agora.milissegundo = 0;
    RelogioFalso relogio(agora, Relogio::Atual().Ticks());
    Relogio::Define(&relogio);
    const auto antes = Carimbos(LeMestre());
    EXPECT_EQ(Abre(IDD_IMPORTAR_REGISTROS,
                   [](CQHDialog& d) {
                       Marca(&d, 13006);  // Clientes
                       Clica(&d, IDOK);
                   }),
              IDOK);
    ASSERT_EQ(apresentador_.caixas.size(), 1u);
    EXPECT_EQ(apresentador_.caixas[0].numero,
              static_cast<int32_t>(LogicaImportarRegistros::kImportado));
    CServidorConexaoVelmo velmo;
    velmo.SetBaseLocal(false);
    ASSERT_GE(velmo.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    _REG_QH_CLIENTEPS cliente{};
    EXPECT_GE(velmo.ExisteCliente(std::string("C9900"), &cliente), 0);
    const auto depois = Carimbos(LeMestre());
    Relogio::Define(nullptr);
    for (size_t i = 0; i < antes.size(); ++i) {
        if (i == 2) {
            EXPECT_NE(depois[i], antes[i]);
            EXPECT_EQ(depois[i].first,
                      static_cast<uint32_t>(agora.ano * 10000 + agora.mes * 100 + agora.dia));
        } else {
            EXPECT_EQ(depois[i], antes[i]) << i;
        }
    }
}

// The table import's dialog was narrower than its title: a window manager
// showed "Importar Regi...". It fits the office screen with its title whole,
// and opens inside it (it lay 10 pixels below a window manager's work area).
TEST_F(TelasPropriedadesXvfb, ImportarRegistrosMostraOTituloInteiro) {
    const wxSize tela = TelaUtil();
    std::string faltas = "not opened";
    EXPECT_EQ(Abre(IDD_IMPORTAR_REGISTROS,
                   [&faltas, tela](CQHDialog& d) {
                       faltas = ForaDaArea(&d) + ConfereTela(&d, tela, "importar_registros");
                       Clica(&d, IDCANCEL);
                   }),
              IDCANCEL);
    EXPECT_EQ(faltas, "");
}

TEST_F(TelasPropriedadesXvfb, MonitorMostraOQueOCaixaInformouAoServidor) {
    using M = LogicaMonitoramentoSincronizacao;
    // What the till's synchronisation reports after an upload: its serial,
    // the groups it received and its last summary map.
    // The till's session: the cashier's login with its printer's credential.
    CQHBufferDados caixa;
    ASSERT_GE(Entra(caixa, "CAIXA", "CX456"), 0);
    ASSERT_EQ(CCredencialCaixa::Emite(CPreparaDemo::kSerie), 0);
    CQHDadosInfoSincronizacao informacao;
    // The clients group, and a synchronisation with the central base.
    informacao.SetFlagsAtualizacao(0x4 | CQHRegrasControle::kSincronizacaoBaseCentral);
    informacao.SetDataUltimoMovimento(20261210);
    informacao.SetNumeroSerial(CPreparaDemo::kSerie);
    ASSERT_GE(caixa.AtualizaDataSincronizacao(&informacao), 0);
    caixa.Finaliza();
    CCredencialCaixa::Apaga();

    std::string serial, mapa, clientes, controle, faltas = "not opened";
    EXPECT_EQ(Abre(IDD_MONITORAMENTO_SINCRONIZACAO,
                   [&](CQHDialog& d) {
                       auto& dlg = dynamic_cast<CQHMonitoramentoSincronizacaoDlg&>(d);
                       CQHTreeCaixas* arvore = dlg.GetArvore();
                       wxTreeItemIdValue c1, c2;
                       const wxTreeItemId filial = arvore->GetFirstChild(arvore->GetRootItem(), c1);
                       ASSERT_TRUE(filial.IsOk());
                       const wxTreeItemId till = arvore->GetFirstChild(filial, c2);
                       ASSERT_TRUE(till.IsOk());
                       arvore->SelectItem(till);
                       // The date and time of the last synchronisation were
                       // drawn over each other, the grid's "Hora" cut.
                       faltas = ConfereTela(&d, kTelaEscritorio, "monitoramento");
                       // The kit measures each cell, not whether the grid
                       // shows them all: its nine groups scrolled, and the
                       // scroll bar took the "Hora" column's end.
                       auto* grade = dynamic_cast<wxGrid*>(d.FindWindow(M::IDC_GRADE));
                       ASSERT_NE(grade, nullptr);
                       int colunas = grade->GetRowLabelSize(), linhas = grade->GetColLabelSize();
                       for (int c = 0; c < grade->GetNumberCols(); ++c)
                           colunas += grade->GetColSize(c);
                       for (int l = 0; l < grade->GetNumberRows(); ++l)
                           linhas += grade->GetRowSize(l);
                       const wxSize area = grade->GetClientSize();
                       if (colunas > area.x || linhas > area.y)
                           faltas += "grid shows " + std::to_string(area.x) + "x" +
                                     std::to_string(area.y) + " of " + std::to_string(colunas) +
                                     "x" + std::to_string(linhas) + "\n";
                       serial = TextoDeWx(d.FindWindow(M::IDC_SERIAL)->GetLabel());
                       mapa = TextoDeWx(d.FindWindow(M::IDC_DATA_MAPA)->GetLabel());
                       auto& logica = dlg.GetLogica();
                       ASSERT_EQ(logica.versoes.GetQuantidade(), 9);
                       M::TextoColuna(logica.versoes.GetRef(0), 1, clientes);
                       M::TextoColuna(logica.versoes.GetRef(8), 1, controle);
                       Clica(&d, IDCANCEL);
                   }),
              IDCANCEL);
    EXPECT_EQ(serial, CPreparaDemo::kSerie);
    EXPECT_EQ(mapa, "10/12/2026");
    EXPECT_NE(clientes, "00/00/0000") << "the clients group was received";
    EXPECT_EQ(controle, "00/00/0000") << "a group never received shows the zero date";
    EXPECT_EQ(faltas, "");
}

TEST_F(TelasPropriedadesXvfb, CaixaNaoGravaNenhumaConfiguracao) {
    CQHBufferDados caixa;
    ASSERT_GE(Entra(caixa, "CAIXA", "CX456"), 0);
    const _REG_QH_MESTREPS antes = LeMestre();
    _REG_QH_MESTRE_FILIALPS filialAntes{};
    ASSERT_EQ(mestre_.LeMestreFilial(1, &filialAntes, 0), 0);

    CQHDadosMestre mestre;
    mestre.CopiarDe(&antes);
    CY outro{};
    outro.int64 = 99;
    mestre.SetLimiteParaSangria(outro);
    EXPECT_EQ(caixa.GravaMestre(&mestre), canal::kAcessoNegado);
    CQHDadosMestreFilial filial;
    filial.CopiarDe(&filialAntes);
    filial.SetMinutosEntreSincronizacoes(99);
    EXPECT_EQ(caixa.GravaMestreFilial(1, &filial), canal::kAcessoNegado);
    T_Lista<CQHDadosAtalho> atalhos;
    CQHDadosAtalho atalho;
    atalho.SetTela(8);
    atalho.SetComando(15);
    atalho.SetTecla('K');
    atalhos.Adiciona(atalho);
    EXPECT_EQ(caixa.GravaAtalhos(&atalhos), canal::kAcessoNegado);
    EXPECT_EQ(caixa.GravaDataAtualizacoes(4), canal::kAcessoNegado);

    const _REG_QH_MESTREPS depois = LeMestre();
    EXPECT_EQ(std::memcmp(&antes, &depois, sizeof antes), 0);
    _REG_QH_MESTRE_FILIALPS filialDepois{};
    ASSERT_EQ(mestre_.LeMestreFilial(1, &filialDepois, 0), 0);
    EXPECT_EQ(Valor(filialDepois.MinutosEntreSincronizacoes),
              Valor(filialAntes.MinutosEntreSincronizacoes));
    _REG_QH_LISTA_ATALHOPS lista{};
    ASSERT_GE(mestre_.BuscaAtalhos(8, &lista), 0);
    for (uint32_t i = 0; i < lista.Quantidade; ++i) EXPECT_NE(lista.Lista[i].Tecla, 'K') << i;
    delete[] lista.Lista;
    caixa.Finaliza();
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
