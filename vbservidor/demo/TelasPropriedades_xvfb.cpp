// The settings screens under Xvfb against a server on loopback started by
// the test, on the demo company: each opens through the screen factory as
// the launcher opens it, is typed into as a user would, and what it wrote
// is read back through the server objects on the company folder, never
// through the dialog. A cashier's session gets every write refused.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/demo/PreparaDemo.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbtelas/cadastros/LogicaAtalhos.h"
#include "vbtelas/cadastros/LogicaExcecoesFilial.h"
#include "vbtelas/cadastros/LogicaImportarRegistros.h"
#include "vbtelas/cadastros/LogicaMonitoramentoSincronizacao.h"
#include "vbtelas/cadastros/LogicaPropriedades.h"
#include "vbtelas/cadastros/LogicaPropriedadesFilial.h"
#include "vbtelas/cadastros/QHMonitoramentoSincronizacaoDlg.h"
#include "vbtelas/cadastros/QHTreeCaixas.h"
#include "vbtelas/cadastros/TelasPropriedades.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

void Digita(wxWindow* dlg, int id, const std::string& texto) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->SetFocus();
    edit->ChangeValue(TextoParaWx(texto));
}

void Marca(wxWindow* dlg, int id, bool marca = true) {
    auto* caixa = dynamic_cast<wxCheckBox*>(dlg->FindWindow(id));
    ASSERT_NE(caixa, nullptr) << id;
    caixa->SetValue(marca);
    wxCommandEvent e(wxEVT_CHECKBOX, id);
    e.SetEventObject(caixa);
    e.SetInt(marca ? 1 : 0);
    caixa->GetEventHandler()->ProcessEvent(e);
}

void EscolheLinha(wxWindow* dlg, int id, int linha) {
    auto* lista = dynamic_cast<wxListBox*>(dlg->FindWindow(id));
    ASSERT_NE(lista, nullptr) << id;
    lista->SetSelection(linha);
    wxCommandEvent e(wxEVT_LISTBOX, id);
    e.SetEventObject(lista);
    e.SetInt(linha);
    lista->GetEventHandler()->ProcessEvent(e);
}

CQHDadosInicializa Inicializacao(const std::string& empresa, uint32_t usuario = 0) {
    CQHDadosInicializa dados;
    dados.SetEmpresa(empresa);
    dados.SetUsuario(usuario);
    return dados;
}

class TelasPropriedadesXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        const std::string senhas = pasta_.Arquivo("senhas");
        ASSERT_TRUE(gravacao::Grava(senhas, "SUP123\nCX456\nVD789\n", 0600));
        std::string erro;
        ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro))
            << erro;
        servidor_ = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
        ASSERT_TRUE(CPreparaDemo::GravaMestres(senhas, &erro)) << erro;
        // This process's facades reach the server; the server hosted here
        // keeps its own objects' facades.
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return std::make_unique<CQHAcessoLocal>();
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            return std::make_unique<CQHAcessoServidor>();
        });
        ASSERT_GE(Entra(supervisor_, "SUPERVISOR", "SUP123"), 0);
        RegistraTelasPropriedades();
        filtro_ = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
        ASSERT_EQ(mestre_.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    }
    void TearDown() override {
        filtro_.reset();
        for (uint32_t id : {IDD_PROPRIEDADES, IDD_PROPRIEDADES_FILIAL, IDD_IMPORTAR_REGISTROS,
                            IDD_ATALHOS, IDD_MONITORAMENTO_SINCRONIZACAO}) {
            CFabricaTelas::Registra(id, {});
        }
        supervisor_.Finaliza();
        servidor_.reset();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        unsetenv("VB_REGISTRY");
    }

    static long Entra(CQHBufferDados& fachada, const std::string& apelido,
                      const std::string& senha) {
        fachada.Inicializa(Inicializacao(""), false);
        CQHDadosUsuario usuario;
        usuario.SetApelido(apelido);
        usuario.SetSenha(senha);
        const long r = fachada.FazLogin(Inicializacao(CPreparaDemo::kEmpresa), &usuario);
        if (r < 0) return r;
        return fachada.Inicializa(
            Inicializacao(CPreparaDemo::kEmpresa, usuario.GetPonteiroUsuario()), false);
    }

    // The steps run inside the modal loop of the next dialog of that id; a
    // dialog still open afterwards is ended with 99.
    void Ao(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        filtro_->Ao(std::move(acao),
                    [dialogo](CQHDialog& d) { return d.GetIdDialogo() == dialogo; });
    }
    int Abre(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        Ao(dialogo, std::move(acao));
        ContextoTela c;
        c.empresa = CPreparaDemo::kEmpresa;
        c.usuario = 1;
        c.sessao = 1;
        c.conexoes = &supervisor_;
        return CFabricaTelas::Abre(dialogo, c).value_or(-1);
    }

    _REG_QH_MESTREPS LeMestre() {
        _REG_QH_MESTREPS m{};
        EXPECT_EQ(mestre_.LeMestre(&m), 0);
        CQHDadosMestre::LiberaCopia(m);
        return m;
    }

    PastaTemporaria pasta_;
    std::unique_ptr<CServidorCanalTeste> servidor_;
    CQHBufferDados supervisor_;
    CServidorMestre mestre_;
    ApresentadorFalso apresentador_;
    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro_;
};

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
    EXPECT_EQ(depois.LimiteParaSangria.int64, 1500000);
    EXPECT_EQ(depois.CupomFiscalConfirmarAbertura, 1);
    EXPECT_EQ(std::string(depois.DescricaoCabecalhoDAV), "PEDIDO");
    EXPECT_EQ(depois.ValorPesquisaProdutoReferencia, 0);
    EXPECT_EQ(depois.ValorPesquisaProdutoCodigo, 1);
    EXPECT_EQ(depois.ValorPesquisaProdutoCodigoBarras, 2);
}

TEST_F(TelasPropriedadesXvfb, FilialComMinutosELimiteDeUsuario) {
    using L = LogicaPropriedadesFilial;
    using E = LogicaExcecoesFilial;
    EXPECT_EQ(Abre(IDD_PROPRIEDADES_FILIAL,
                   [](CQHDialog& d) {
                       Digita(&d, L::IDC_MINUTOS_SINCRONIZACAO, "7");
                       Digita(&d, E::IDC_USUARIO, "2");
                       Digita(&d, E::IDC_LIMITE, "5,00");
                       Clica(&d, E::IDC_ADICIONAR);
                       Clica(&d, IDOK);
                   }),
              IDOK);
    EXPECT_TRUE(apresentador_.caixas.empty());
    _REG_QH_MESTRE_FILIALPS filial{};
    ASSERT_EQ(mestre_.LeMestreFilial(1, &filial, 0xFFFF), 0);
    EXPECT_EQ(filial.MinutosEntreSincronizacoes, 7);
    ASSERT_EQ(filial.QuantidadeLimiteDesconto, 1);
    EXPECT_EQ(filial.ListaLimiteDesconto[0].PonteiroUsuario, 2u);
    EXPECT_EQ(filial.ListaLimiteDesconto[0].LimiteDesconto.int64, 50000);
    EXPECT_EQ(filial.ListaLimiteDesconto[0].TipoLimiteDesconto, 2);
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
    EXPECT_EQ(depois.ConfiguracaoPAF_Perfil, 3);
    EXPECT_EQ(depois.ConfiguracaoPAF_EquipamentoEmissorDAV, 0);
    EXPECT_EQ(depois.ConfiguracaoPAF_ImprimirCodBarrasPV, 0);
    EXPECT_EQ(depois.MinutosEntreSincronizacoes, antes.MinutosEntreSincronizacoes);
}

TEST_F(TelasPropriedadesXvfb, AtalhoCapturadoChegaAoServidor) {
    using A = LogicaAtalhos;
    EXPECT_EQ(Abre(IDD_ATALHOS,
                   [](CQHDialog& d) {
                       auto* telas = dynamic_cast<wxChoice*>(d.FindWindow(A::IDC_TELA));
                       ASSERT_NE(telas, nullptr);
                       for (unsigned i = 0; i < telas->GetCount(); ++i) {
                           if (reinterpret_cast<uintptr_t>(telas->GetClientData(i)) == 8) {
                               telas->SetSelection(static_cast<int>(i));
                           }
                       }
                       wxCommandEvent escolha(wxEVT_CHOICE, A::IDC_TELA);
                       escolha.SetEventObject(telas);
                       telas->GetEventHandler()->ProcessEvent(escolha);
                       EscolheLinha(&d, A::IDC_GRADE, 0);
                       wxWindow* edit = d.FindWindow(A::IDC_TECLA);
                       wxKeyEvent tecla(wxEVT_KEY_DOWN);
                       tecla.m_keyCode = 'K';
                       tecla.m_controlDown = true;
                       tecla.m_shiftDown = true;
                       tecla.SetEventObject(edit);
                       edit->GetEventHandler()->ProcessEvent(tecla);
                       EXPECT_EQ(TextoDeWx(static_cast<wxTextCtrl*>(edit)->GetValue()),
                                 "Ctrl+Shift+K");
                       Clica(&d, A::IDC_ALTERAR);
                       Clica(&d, IDOK);
                   }),
              IDOK);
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

TEST_F(TelasPropriedadesXvfb, MonitorMostraOQueOCaixaInformouAoServidor) {
    using M = LogicaMonitoramentoSincronizacao;
    // What the till's synchronisation reports after an upload: its serial,
    // the groups it received and its last summary map.
    CQHBufferDados caixa;
    ASSERT_GE(Entra(caixa, "CAIXA", "CX456"), 0);
    CQHDadosInfoSincronizacao informacao;
    informacao.SetFlagsAtualizacao(0x4);
    informacao.SetDataUltimoMovimento(20261210);
    informacao.SetNumeroSerial(CPreparaDemo::kSerie);
    ASSERT_GE(caixa.AtualizaDataSincronizacao(&informacao), 0);
    caixa.Finaliza();

    std::string serial, mapa, clientes, controle;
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
    EXPECT_EQ(filialDepois.MinutosEntreSincronizacoes, filialAntes.MinutosEntreSincronizacoes);
    _REG_QH_LISTA_ATALHOPS lista{};
    ASSERT_GE(mestre_.BuscaAtalhos(8, &lista), 0);
    for (uint32_t i = 0; i < lista.Quantidade; ++i) EXPECT_NE(lista.Lista[i].Tecla, 'K') << i;
    delete[] lista.Lista;
    caixa.Finaliza();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    int r = RUN_ALL_TESTS();
    wxEntryCleanup();
    return r;
}
