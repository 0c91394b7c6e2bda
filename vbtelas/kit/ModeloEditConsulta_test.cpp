/*
 * Drives the lookup edits of the master records the way a window would: a text is typed, the focus
 * leaves, F4 or a double click opens a lookup, and the state, label, messages and data calls are
 * compared with what is expected. Records, failures and dialogs are registered in the fixture
 * before the action that needs them, since the edit asks for them during that action. Loops over
 * cases empty the recorded message boxes and make a new edit each time, so that no case sees the
 * result of the one before.
 */
#include "vbtelas/kit/ModeloEditConsulta.h"

#include <functional>
#include <memory>

#include "vbtelas/kit/ConsultaTeste.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditCondicaoPagto.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditFormaPagto.h"
#include "vbtelas/kit/QHEditMensagem.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditVendedor.h"

namespace {

class ModeloEditConsultaTest : public ConsultaTeste {
protected:
    template <class M>
    std::unique_ptr<M> Novo() {
        // The edit is started before it is handed out, because the start sets the text limit and
        // the state Vazio. The company, user and session given here are the ones the lookup test
        // later expects in the dialog's context.
        auto m = std::make_unique<M>();
        EXPECT_EQ(m->Inicializa("EMP01", 7, 3), 0);
        return m;
    }
    // Types the text and leaves the edit for another control.
    static ResultadoFoco Sai(ModeloEditConsulta& m, const std::string& texto,
                             DestinoFoco destino = DestinoFoco::Outro) {
        m.SetTextoJanela(texto);
        // SetText would also validate at once when a label is set; this pair only marks the text
        // as typed and leaves the check to PerdeFoco. Without the mark, an edit still in
        // Encontrado from an earlier code would let the new text pass without a find.
        m.TextoAlterado();
        return m.PerdeFoco(destino, false);
    }
    // Codes that exist nowhere: the finds answer an empty record.
    void CodigosInexistentes(const std::string& codigo) {
        // The finds succeed but give a record whose pointer is 0, which the default Aceita
        // refuses. That is the not-found path, as opposed to a negative status, which is a
        // failure.
        dados.DefineRegistroCodigo(codigo, CQHDadosCliente());
        dados.DefineRegistroCodigo(codigo, CQHDadosCondicaoPagto());
        dados.DefineRegistroCodigo(codigo, CQHDadosFilial());
        dados.DefineRegistroCodigo(codigo, CQHDadosFormaPagto());
        dados.DefineRegistroCodigo(codigo, CQHDadosMensagem());
        dados.DefineRegistroCodigo(codigo, CQHDadosProdutoServico());
        dados.DefineRegistroCodigo(codigo, CQHDadosTabelaPreco());
        dados.DefineRegistroCodigo(codigo, CQHDadosVendedor());
        dados.DefineRegistro(0u, CQHDadosMestre());
    }
    CQHDadosCliente Cliente(uint32_t ponteiro, const std::string& codigo, const std::string& nome) {
        CQHDadosCliente c;
        c.SetPonteiroCliente(ponteiro);
        c.SetCodigo(codigo);
        c.SetNome(nome);
        // Registered by pointer and by code because SetPosicao uses both: it reads the record by
        // pointer, and then the validation and the label find it again by the code shown.
        dados.DefineRegistro(ponteiro, c);
        dados.DefineRegistroCodigo(codigo, c);
        return c;
    }
};

// For "ZZ" PerdeFoco gets false from ValidaValor and, as estaVisivel is unset, shows the message
// and holds the focus. Each row gives the edit's message number and its text limit; products and
// services share one edit, and the kind 'S' turns message 105 into 106.
TEST_F(ModeloEditConsultaTest, EachEditShowsItsNotFoundMessageAndKeepsTheFocus) {
    CodigosInexistentes("ZZ");
    struct Caso {
        const char* edit;
        std::function<std::unique_ptr<ModeloEditConsulta>()> novo;
        int32_t mensagem;
        int limite;
    };
    const std::vector<Caso> casos = {
        {"filial", [&] { return Novo<ModeloEditFilial>(); }, 100, 4},
        {"vendedor", [&] { return Novo<ModeloEditVendedor>(); }, 101, 10},
        {"cliente", [&] { return Novo<ModeloEditCliente>(); }, 103, 12},
        {"tabela", [&] { return Novo<ModeloEditTabelaPreco>(); }, 104, 10},
        {"produto", [&] { return Novo<ModeloEditProdutoServico>(); }, 105, 16},
        {"servico",
         [&] {
             auto m = Novo<ModeloEditProdutoServico>();
             m->SetTipoProdutoServico('S');
             return m;
         },
         106, 16},
        {"forma", [&] { return Novo<ModeloEditFormaPagto>(); }, 107, 10},
        {"condicao", [&] { return Novo<ModeloEditCondicaoPagto>(); }, 108, 10},
        {"ecf", [&] { return Novo<ModeloEditECF>(); }, 173, 8},
        {"mensagem", [&] { return Novo<ModeloEditMensagem>(); }, 200, 10},
    };
    for (const Caso& caso : casos) {
        // Emptied for each case, since the comparison below is with the whole list of messages and
        // not just the last one.
        apresentador.caixas.clear();
        auto m = caso.novo();
        EXPECT_EQ(m->limite, caso.limite) << caso.edit;
        const ResultadoFoco r = Sai(*m, "ZZ");
        EXPECT_EQ(Mensagens(), std::vector<int32_t>{caso.mensagem}) << caso.edit;
        EXPECT_TRUE(r.manterFoco) << caso.edit;
        EXPECT_FALSE(r.avisaPai) << caso.edit;
        EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::NaoEncontrado) << caso.edit;
        EXPECT_EQ(m->GetText(), "ZZ") << caso.edit;
    }
}

TEST_F(ModeloEditConsultaTest, FoundCodeGivesLabelAndPointer) {
    Cliente(9, "C9", "Ana");
    auto m = Novo<ModeloEditCliente>();
    // Any id other than 0 will do: with 0 SetStaticText returns early and the label text would
    // stay empty.
    m->SetStatic(501);
    const ResultadoFoco r = Sai(*m, "C9");
    EXPECT_TRUE(r.avisaPai);
    EXPECT_FALSE(r.manterFoco);
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::Encontrado);
    EXPECT_EQ(m->GetTextoRotulo(), "Ana");
    CQHDadosCliente lido;
    // GetPosicao finds the record again by the shown code, which it does only in state Encontrado;
    // in another state it would return 0 and an empty record.
    EXPECT_EQ(m->GetPosicao(&lido), 9u);
    EXPECT_EQ(lido.GetNome(), "Ana");
}

// A move to the parent is reported without a check, and a move to no window is not even reported.
// The text stays Alterado in both cases, so the count of ExisteCliente calls must still be 0.
TEST_F(ModeloEditConsultaTest, FocusToTheParentOrToNoWindowTestsNothing) {
    CodigosInexistentes("ZZ");
    auto m = Novo<ModeloEditCliente>();
    EXPECT_TRUE(Sai(*m, "ZZ", DestinoFoco::Pai).avisaPai);
    EXPECT_FALSE(Sai(*m, "ZZ", DestinoFoco::Nenhum).avisaPai);
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(dados.Chamadas("ExisteCliente"), 0);
    // Emptied: no check, the label empty, the parent told.
    m->SetStatic(501);
    const ResultadoFoco r = Sai(*m, "");
    EXPECT_TRUE(r.avisaPai);
    EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::Vazio);
}

TEST_F(ModeloEditConsultaTest, HiddenEditBringsItsPageForwardInsteadOfAMessage) {
    CodigosInexistentes("ZZ");
    auto m = Novo<ModeloEditCliente>();
    int paginas = 0;
    // With the edit hidden, PerdeFoco calls mostraPasta in place of MandaMensagem. The focus is
    // held all the same, so the user lands on the page with the wrong code.
    m->estaVisivel = [] { return false; };
    m->mostraPasta = [&] { ++paginas; };
    const ResultadoFoco r = Sai(*m, "ZZ");
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_TRUE(r.manterFoco);
}

TEST_F(ModeloEditConsultaTest, ConditionPastItsDateIsRefused) {
    // Only 20261213 is refused. 20261214 is the first date that passes, and 0, a condition with no
    // date, passes too.
    for (uint32_t validade : {20261213u, 20261214u, 0u}) {
        apresentador.caixas.clear();
        CQHDadosCondicaoPagto c;
        c.SetPonteiroCondicaoPagto(4);
        c.SetCodigo("30");
        c.SetDataValidade(validade);
        // The same code is registered again in each round, so the find answers with the date under
        // test.
        dados.DefineRegistroCodigo("30", c);
        auto m = Novo<ModeloEditCondicaoPagto>();
        Sai(*m, "30");
        const bool vencida = validade == 20261213u;
        EXPECT_EQ(Mensagens(), vencida ? std::vector<int32_t>{108} : std::vector<int32_t>{})
            << validade;
        EXPECT_EQ(dados.UltimosNumeros("ExisteCondicaoPagto"), std::vector<uint64_t>{1});
    }
}

TEST_F(ModeloEditConsultaTest, SellerOfAnotherBranchIsRefused) {
    struct Caso {
        uint32_t filialEdit;
        uint32_t filialVendedor;
        bool aceito;
    };
    // An edit on branch 1 refuses a seller of branch 2 but takes one of branch 1 or one with no
    // branch (0). An edit on branch 0 takes the seller of branch 2, because the second argument of
    // SetFilial is true here.
    for (const Caso& caso : std::vector<Caso>{{1, 2, false}, {1, 1, true}, {1, 0, true}, {0, 2, true}}) {
        apresentador.caixas.clear();
        CQHDadosVendedor v;
        v.SetPonteiroVendedor(3);
        v.SetCodigo("V3");
        v.SetPonteiroFilial(caso.filialVendedor);
        dados.DefineRegistroCodigo("V3", v);
        auto m = Novo<ModeloEditVendedor>();
        m->SetFilial(caso.filialEdit, true);
        Sai(*m, "V3");
        EXPECT_EQ(Mensagens(), caso.aceito ? std::vector<int32_t>{} : std::vector<int32_t>{101})
            << caso.filialEdit << "/" << caso.filialVendedor;
    }
}

TEST_F(ModeloEditConsultaTest, SellerLookupWithoutBranchShows102AndNoDialog) {
    RegistraDialogo(IDD_CONSULTA_VENDEDOR, IDOK, 3);
    auto m = Novo<ModeloEditVendedor>();
    // With false, branch 0 is not accepted as a choice, and the lookup stops with message 102
    // before the sellers are listed. The dialog is registered above, so its absence cannot be what
    // stops the lookup.
    m->SetFilial(0, false);
    m->TeclaPressionada(VK_F4, false, false);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{102});
    EXPECT_EQ(aberturas, 0);
    EXPECT_EQ(dados.Chamadas("BuscaVendedores"), 0);
    // Nor is a typed code looked for.
    Sai(*m, "V3");
    EXPECT_EQ(dados.Chamadas("ExisteVendedor"), 0);
}

TEST_F(ModeloEditConsultaTest, SellerBranchChangeEmptiesTheEdit) {
    auto m = Novo<ModeloEditVendedor>();
    m->SetTextoJanela("V3");
    // Branch 0 is no change for a new edit, so the text stays; the move to branch 2 is a change
    // and empties both text and state.
    m->SetFilial(0, true);
    EXPECT_EQ(m->GetText(), "V3");
    m->SetFilial(2, true);
    EXPECT_EQ(m->GetText(), "");
    EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::Vazio);
}

TEST_F(ModeloEditConsultaTest, SingleBranchBaseFillsAndDisablesTheBranchEdit) {
    CQHDadosFilial f;
    f.SetPonteiroFilial(5);
    f.SetCodigo("01");
    f.SetNomeFantasia("Loja");
    dados.DefineRegistro(5u, f);
    dados.DefineRegistroCodigo("01", f);
    auto m = Novo<ModeloEditFilial>();
    m->SetStatic(9);
    // Position 0 normally empties the edit, but with a single branch on record the edit takes that
    // branch and is disabled. The record is registered by code as well, since the label is found
    // through "01".
    m->SetPosicao(0);
    EXPECT_TRUE(m->EhFilialUnica());
    EXPECT_FALSE(m->Habilitado());
    EXPECT_EQ(m->GetText(), "01");
    EXPECT_EQ(m->GetTextoRotulo(), "Loja");

    auto zero = Novo<ModeloEditFilial>();
    // An edit that accepts branch zero keeps 0 as a real choice: it stays empty and enabled even
    // with one branch on record, and the empty text exists for it.
    zero->AceitarFilialZero(true);
    zero->SetPosicao(0);
    EXPECT_EQ(zero->GetText(), "");
    EXPECT_TRUE(zero->Habilitado());
    EXPECT_TRUE(zero->Existe(""));
    EXPECT_FALSE(m->Existe(""));

    // The second branch must come after the checks above, which need exactly one on record. It is
    // a copy that differs only in its pointer, and that is enough for position 0 to empty the edit
    // again.
    CQHDadosFilial g = f;
    g.SetPonteiroFilial(6);
    dados.DefineRegistro(6u, g);
    auto duas = Novo<ModeloEditFilial>();
    duas->SetPosicao(0);
    EXPECT_EQ(duas->GetText(), "");
    EXPECT_TRUE(duas->Habilitado());
    EXPECT_FALSE(duas->EhFilialUnica());
}

// A report's branch typed as "1" was not the branch "001" ("Filial não
// cadastrada." or no report at all): a number typed is the branch of that
// number; other texts are codes as they stand.
TEST_F(ModeloEditConsultaTest, BranchTypedAsANumberIsThatBranch) {
    CQHDadosFilial f;
    f.SetPonteiroFilial(5);
    f.SetCodigo("001");
    f.SetNomeFantasia("Loja");
    dados.DefineRegistro(5u, f);
    dados.DefineRegistroCodigo("001", f);
    CQHDadosFilial g;
    g.SetPonteiroFilial(6);
    g.SetCodigo("A2");
    g.SetNomeFantasia("Outra");
    dados.DefineRegistro(6u, g);
    dados.DefineRegistroCodigo("A2", g);
    // A filial of 0 stands for a text that must be refused. "2" is refused although "A2" exists,
    // and "01A" is not read as the number 1, because a text with a letter is a code as it stands.
    const struct {
        const char* texto;
        uint32_t filial;
    } casos[] = {{"001", 5}, {"1", 5}, {"0001", 5}, {"A2", 6}, {"2", 0}, {"01A", 0}};
    for (const auto& c : casos) {
        // For these texts the find by code must answer with an empty record, so "1" and "0001" can
        // reach branch 5 only through their number. "001" and "A2" are left out because the call
        // would overwrite their own records.
        if (c.filial == 0 || std::string(c.texto) == "1" || std::string(c.texto) == "0001")
            CodigosInexistentes(c.texto);
        apresentador.caixas.clear();
        auto m = Novo<ModeloEditFilial>();
        m->AceitarFilialZero(true);
        Sai(*m, c.texto);
        // The null argument is allowed: GetPosicao then skips the copy and only returns the
        // pointer.
        EXPECT_EQ(m->GetPosicao(nullptr), c.filial) << c.texto;
        EXPECT_EQ(Mensagens(), c.filial ? std::vector<int32_t>{} : std::vector<int32_t>{100})
            << c.texto;
    }
}

TEST_F(ModeloEditConsultaTest, LookupCancelledKeepsTextAndChosenRecordMovesOn) {
    Cliente(9, "C9", "Ana");
    Cliente(12, "C12", "Bia");
    auto m = Novo<ModeloEditCliente>();
    m->SetStatic(501);
    m->SetText("C9");

    // Any result but IDOK leaves OnConsulta without touching text or state, so FazConsulta
    // compares "C9" with itself.
    RegistraDialogo(IDD_CONSULTA_CLIENTE, IDCANCEL);
    m->TeclaPressionada(VK_F4, false, false);
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(m->F4Consultou());
    EXPECT_EQ(m->GetText(), "C9");
    // The dialog got the edit's data and the two clients.
    EXPECT_EQ(contexto.empresa, "EMP01");
    EXPECT_EQ(contexto.usuario, 7u);
    EXPECT_EQ(contexto.sessao, 3);
    EXPECT_EQ(contexto.conexoes, m->GetConexoes());
    // The dialog receives a pointer to the edit's own m_lista, not a copy, so it can still be read
    // here after the dialog has closed, as long as the edit lives and no new lookup refills it.
    // The any_cast needs exactly this pointer type and throws on another.
    auto* lista = std::any_cast<T_Lista<CQHDadosCliente>*>(consulta.lista);
    EXPECT_EQ(lista->GetQuantidade(), 2);

    RegistraDialogo(IDD_CONSULTA_CLIENTE, IDOK, 12);
    // Record 12 is chosen: SetPosicao reads it, puts "C12" in the edit and refreshes the label,
    // and the changed text makes F4Consultou true.
    m->TeclaPressionada(VK_F4, false, false);
    EXPECT_TRUE(m->F4Consultou());
    EXPECT_EQ(m->GetText(), "C12");
    EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::Encontrado);
    EXPECT_EQ(m->GetTextoRotulo(), "Bia");
    // The same code in another case is no change.
    dados.DefineRegistroCodigo("c12", Cliente(12, "C12", "Bia"));
    m->SetText("c12");
    RegistraDialogo(IDD_CONSULTA_CLIENTE, IDOK, 12);
    // The lookup rewrites "c12" as "C12", which IguaisSemCaixa takes as equal, so the result is
    // false and the focus would not move on.
    EXPECT_FALSE(m->DuploClique());
}

TEST_F(ModeloEditConsultaTest, NoDialogRegisteredMeansF4DoesNothing) {
    auto m = Novo<ModeloEditCliente>();
    m->SetTextoJanela("C1");
    // OnConsulta asks CFabricaTelas::Existe before it lists anything, so with no dialog for the id
    // the clients are not read and no message appears.
    m->TeclaPressionada(VK_F4, false, false);
    EXPECT_FALSE(m->F4Consultou());
    EXPECT_EQ(dados.Chamadas("BuscaClientes"), 0);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(ModeloEditConsultaTest, FailingListEndsInTheFatalReport) {
    RegistraDialogo(IDD_CONSULTA_CLIENTE, IDOK, 1);
    // The cast makes the status negative, which is how the edits tell a failed call from an empty
    // answer.
    dados.DefineFalha("BuscaClientes", static_cast<int32_t>(0x80004005u));
    auto m = Novo<ModeloEditCliente>();
    // The fixture lets the fatal report end in an exception, so the test can go on. It is thrown
    // before AbreConsulta is reached, which is why no dialog opening is counted.
    EXPECT_THROW(m->TeclaPressionada(VK_F4, false, false), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("368903"), std::string::npos);
    EXPECT_EQ(aberturas, 0);
}

TEST_F(ModeloEditConsultaTest, DialogThatCannotStartEndsInTheFatalReport) {
    registrados.push_back(IDD_CONSULTA_FORMA_PAGTO);
    // The maker itself returns -1: AbreConsulta reports any negative result as fatal, whereas 0
    // would mean that no dialog is registered.
    CFabricaTelas::Registra(IDD_CONSULTA_FORMA_PAGTO, [](const ContextoTela&) { return -1; });
    auto m = Novo<ModeloEditFormaPagto>();
    EXPECT_THROW(m->TeclaPressionada(VK_F4, false, false), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("349097"), std::string::npos);
}

TEST_F(ModeloEditConsultaTest, FailingFindEndsInTheFatalReportButTheECFCountsItNotFound) {
    dados.DefineFalha("ExisteMensagem", static_cast<int32_t>(0x80004005u));
    auto m = Novo<ModeloEditMensagem>();
    EXPECT_THROW(Sai(*m, "M1"), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("382329"), std::string::npos);

    // The same status is no fatal error here: Existe just returns false when the edit has no fatal
    // number for its find, and the user gets the ordinary not-found message 173.
    dados.DefineFalha("BuscaEmissorECF", static_cast<int32_t>(0x80004005u));
    auto ecf = Novo<ModeloEditECF>();
    Sai(*ecf, "E1");
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{173});
}

TEST_F(ModeloEditConsultaTest, ECFFoundByCodeAndLabelledByMakeAndModel) {
    CQHDadosEmissorECF e;
    e.SetPonteiroECF(4);
    e.SetCodigo("E1");
    e.SetMarca("Marca");
    e.SetModelo("MX");
    // The record is registered by pointer only, without an entry by code, and still "E1" must find
    // it.
    dados.DefineRegistro(4u, e);
    auto m = Novo<ModeloEditECF>();
    m->SetStatic(1);
    Sai(*m, "E1");
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(m->GetTextoRotulo(), "Marca - MX");
}

TEST_F(ModeloEditConsultaTest, SetPosicaoShowsTheRecordOrEmpties) {
    Cliente(9, "C9", "Ana");
    auto m = Novo<ModeloEditCliente>();
    m->SetStatic(501);
    m->SetPosicao(9);
    EXPECT_EQ(m->GetText(), "C9");
    EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::Encontrado);
    EXPECT_EQ(m->GetTextoRotulo(), "Ana");
    // A record that cannot be read: the text stays, the state is empty.
    m->SetPosicao(77);
    EXPECT_EQ(m->GetText(), "C9");
    EXPECT_EQ(m->GetEstado(), ModeloEditConsulta::Vazio);
    CQHDadosCliente lido;
    // Filled beforehand to show that GetPosicao overwrites the caller's record: in state Vazio it
    // searches for nothing and copies an empty record over "x".
    lido.SetNome("x");
    EXPECT_EQ(m->GetPosicao(&lido), 0u);
    EXPECT_EQ(lido.GetNome(), "");
    m->SetPosicao(0);
    EXPECT_EQ(m->GetText(), "");
    EXPECT_EQ(m->GetTextoRotulo(), "");
}

TEST_F(ModeloEditConsultaTest, PriceTableKindChangeEmptiesOnlyWhenDifferent) {
    auto m = Novo<ModeloEditTabelaPreco>();
    m->SetTextoJanela("T1");
    // 'P' is the kind a new edit already has, so "T1" stays; 'S' differs and empties the text, as
    // a table code belongs to one kind.
    m->SetTipoProdutoServico('P');
    EXPECT_EQ(m->GetText(), "T1");
    m->SetTipoProdutoServico('S');
    EXPECT_EQ(m->GetText(), "");
    EXPECT_EQ(m->GetTipoProdutoServico(), 'S');
    CQHDadosTabelaPreco t;
    t.SetPonteiroTabelaPreco(2);
    dados.DefineRegistroCodigo("T2", t);
    Sai(*m, "T2");
    // The kind travels to the find as a number, so 'S' is compared as 83.
    EXPECT_EQ(dados.UltimosNumeros("ExisteTabelaPreco"), (std::vector<uint64_t>{'S', 1}));
}

}  // namespace

namespace {

TEST_F(ModeloEditConsultaTest, FocusSelectsTheWholeTextAlsoAfterAClick) {
    auto m = Novo<ModeloEditCliente>();
    m->SetTextoJanela("C12");
    // GanhaFoco ignores its argument, so a click selects the same range as the Tab key: 0 to 3 for
    // the three characters of "C12".
    m->GanhaFoco(true);
    EXPECT_EQ(m->Inicio(), 0);
    EXPECT_EQ(m->Fim(), 3);
}

}  // namespace
