/*
 * Checks the logic classes of the four look-up edits against records and forced failures placed in
 * dados. A test stores its records and registers a false dialog where one may open, builds the
 * edit with Novo, then types with Sai, sets a pointer or calls FazConsulta. Results are read from
 * the text, the label, the messages, the fatal reports and the counted data calls, and aberturas
 * tells how often a look-up opened.
 */
#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "vbtelas/cadastros/ConsultasCadastrosTeste.h"
#include "vbtelas/cadastros/QHEditEquipamento.h"
#include "vbtelas/cadastros/QHEditLocalES.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/cadastros/QHEditUsuario.h"

namespace {

class EditsCadastrosTest : public ConsultasCadastrosTeste {
protected:
    template <class M>
    std::unique_ptr<M> Novo() {
        auto m = std::make_unique<M>();
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a pointer cannot do.
        EXPECT_EQ(m->Inicializa("EMP01", 7, 3), 0);
        m->SetStatic(1);
        return m;
    }
    // Plays the user who types a text and moves to another control. TextoAlterado must run between
    // the two steps to tell the edit its text changed; manterFoco in the result is true when the
    // text was refused.
    static ResultadoFoco Sai(ModeloEditConsulta& m, const std::string& texto) {
        m.SetTextoJanela(texto);
        m.TextoAlterado();
        return m.PerdeFoco(DestinoFoco::Outro, false);
    }
    // Stored twice: by pointer for SetPosicao and by code for the search of a typed text.
    CQHDadosEquipamento Equipamento(uint32_t p, const std::string& codigo) {
        CQHDadosEquipamento e;
        e.SetPonteiroEquipamento(p);
        e.SetCodigo(codigo);
        e.SetDescricao("Equipamento " + codigo);
        dados.DefineRegistro(p, e);
        dados.DefineRegistroCodigo(codigo, e);
        return e;
    }
    // Several batches may share a code, so each is stored under its location pointer alone and the
    // edit finds them through the list query.
    CQHDadosSaldoLoteEstoque Lote(uint32_t local, const std::string& codigo, const std::string& nome) {
        CQHDadosSaldoLoteEstoque l;
        l.SetPonteiroVelmoLocal(local);
        l.SetCodigoVelmoLocal(codigo);
        l.SetNomeLocal(nome);
        dados.DefineRegistro(local, l);
        return l;
    }
    // The stored record carries a password so that the tests can show the edit hands out none.
    CQHDadosUsuario Usuario(uint32_t p, const std::string& apelido, const std::string& nome) {
        CQHDadosUsuario u;
        u.SetPonteiroUsuario(p);
        u.SetApelido(apelido);
        u.SetNome(nome);
        u.SetSenha("segredo");
        dados.DefineRegistro(p, u);
        return u;
    }
};

TEST_F(EditsCadastrosTest, EquipmentCodeShowsItsDescription) {
    Equipamento(5, "EQ5");
    auto m = Novo<ModeloEditEquipamento>();
    EXPECT_EQ(m->limite, 8);
    m->SetPosicao(5);
    EXPECT_EQ(m->GetText(), "EQ5");
    EXPECT_EQ(m->GetTextoRotulo(), "Equipamento EQ5");
    CQHDadosEquipamento lido;
    EXPECT_EQ(m->GetPosicao(&lido), 5u);
    m->SetPosicao(0);
    EXPECT_EQ(m->GetText(), "");
    EXPECT_EQ(m->GetTextoRotulo(), "");
    // The record stored for "ZZ" has pointer 0, which the edit must take as not found: message 422
    // and the focus kept.
    dados.DefineRegistroCodigo("ZZ", CQHDadosEquipamento());
    EXPECT_TRUE(Sai(*m, "ZZ").manterFoco);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{422}));
}

TEST_F(EditsCadastrosTest, EquipmentLookupTakesTheChosenRecord) {
    Equipamento(5, "EQ5");
    Equipamento(6, "EQ6");
    int linhas = 0;
    // Stands for the user: it notes how many rows were offered and picks pointer 6. The code and
    // label checked below must then come from the edit's own handling of that pointer.
    RegistraFalso(IDD_CONSULTA_EQUIPAMENTO, [&](ConsultaTela& c) {
        linhas = std::any_cast<T_Lista<CQHDadosEquipamento>*>(c.lista)->GetQuantidade();
        c.ponteiroEscolhido = 6;
        return IDOK;
    });
    auto m = Novo<ModeloEditEquipamento>();
    EXPECT_TRUE(m->FazConsulta());
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(m->GetText(), "EQ6");
    EXPECT_EQ(m->GetTextoRotulo(), "Equipamento EQ6");
}

TEST_F(EditsCadastrosTest, FailedEquipmentListIsFatal) {
    RegistraDialogo(IDD_CONSULTA_EQUIPAMENTO, IDCANCEL);
    auto m = Novo<ModeloEditEquipamento>();
    dados.DefineFalha("BuscaEquipamentos", -3, 77);
    // The fatal report ends in the SaidaDoProcesso exception here. Zero openings show that the
    // failed list stops the look-up before its dialog.
    EXPECT_THROW(m->FazConsulta(), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("384895"), std::string::npos);
    EXPECT_EQ(aberturas, 0);
}

TEST_F(EditsCadastrosTest, ModelKindLooksAmongModelsAndWarnsWith421) {
    // The same empty record answers "X" for both kinds, so the kind can be told only from the
    // number sent to the search and from the message shown.
    dados.DefineRegistroCodigo("X", CQHDadosMarcaModelo());
    auto m = Novo<ModeloEditMarcaModelo>();
    EXPECT_TRUE(Sai(*m, "X").manterFoco);
    EXPECT_EQ(dados.UltimosNumeros("ExisteMarcaModelo"), (std::vector<uint64_t>{1}));
    // The change of kind empties the text, so "X" has to be typed again before the second search,
    // which must send 2 instead of the default 1.
    m->SetTipoMarcaModelo(2);
    EXPECT_EQ(m->GetText(), "");
    EXPECT_TRUE(Sai(*m, "X").manterFoco);
    EXPECT_EQ(dados.UltimosNumeros("ExisteMarcaModelo"), (std::vector<uint64_t>{2}));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{420, 421}));

    CQHDadosMarcaModelo modelo;
    modelo.SetPonteiroMarcaModelo(9);
    modelo.SetTipo(2);
    modelo.SetCodigo("M9");
    modelo.SetDescricao("Modelo nove");
    dados.DefineRegistroCodigo("M9", modelo);
    // This record has a pointer other than 0, so the focus may leave and the description reaches
    // the label.
    EXPECT_FALSE(Sai(*m, "M9").manterFoco);
    EXPECT_EQ(m->GetTextoRotulo(), "Modelo nove");
}

TEST_F(EditsCadastrosTest, TwoBatchesOfTheCodeOpenTheLookupOverJustThem) {
    Lote(1, "A", "Loja");
    Lote(2, "A", "Depósito");
    Lote(3, "B", "Vitrine");
    int linhas = 0;
    uint32_t produto = 0;
    // Rows count from 0: code "A" gives Loja in row 0 and Depósito in row 1, so taking row 1
    // chooses location 2. The batch of code "B" must not be among the rows.
    RegistraFalso(IDD_CONSULTA_LOCAL_ES, [&](ConsultaTela& c) {
        auto* lista = std::any_cast<T_Lista<CQHDadosSaldoLoteEstoque>*>(c.lista);
        linhas = lista->GetQuantidade();
        produto = c.ponteiroProduto;
        *std::any_cast<CQHDadosSaldoLoteEstoque*>(c.registroEscolhido) = lista->GetRef(1);
        return IDOK;
    });
    auto m = Novo<ModeloEditLocalES>();
    // Product and branch are set before the text because a new product empties the edit.
    m->SetPonteiroProduto(40);
    m->SetPonteiroFilial(3);
    EXPECT_FALSE(Sai(*m, "A").manterFoco);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(produto, 40u);
    CQHDadosSaldoLoteEstoque escolhido;
    ASSERT_TRUE(m->GetPosicao(&escolhido));
    EXPECT_EQ(escolhido.GetPonteiroVelmoLocal(), 2u);
    EXPECT_EQ(m->GetTextoRotulo(), "Depósito");
}

TEST_F(EditsCadastrosTest, OneBatchOfTheCodeIsTakenAtOnce) {
    Lote(1, "A", "Loja");
    Lote(3, "B", "Vitrine");
    // Registered so that an unwanted opening would be counted; a single batch must be taken
    // without it.
    RegistraDialogo(IDD_CONSULTA_LOCAL_ES, IDCANCEL);
    auto m = Novo<ModeloEditLocalES>();
    EXPECT_FALSE(Sai(*m, "B").manterFoco);
    EXPECT_EQ(aberturas, 0);
    EXPECT_EQ(m->GetTextoRotulo(), "Vitrine");
    // The location code counts case.
    EXPECT_TRUE(Sai(*m, "b").manterFoco);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{632}));
    // A new product empties the edit.
    Sai(*m, "B");
    m->SetPonteiroProduto(41);
    EXPECT_EQ(m->GetText(), "");
    EXPECT_EQ(m->GetTextoRotulo(), "");
    // A null record is allowed when only the answer matters; false means no batch is current.
    EXPECT_FALSE(m->GetPosicao(nullptr));
}

TEST_F(EditsCadastrosTest, FailedBatchListIsFatal) {
    auto m = Novo<ModeloEditLocalES>();
    dados.DefineFalha("BuscaSaldoLoteEstoque", -2, 12);
    // The list fails while a typed text is being checked, so the fatal report comes from leaving
    // the edit and not from opening the look-up.
    EXPECT_THROW(Sai(*m, "A"), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("390313"), std::string::npos);
}

TEST_F(EditsCadastrosTest, CancelledBatchLookupEmptiesTheEdit) {
    Lote(1, "A", "Loja");
    RegistraDialogo(IDD_CONSULTA_LOCAL_ES, IDCANCEL);
    auto m = Novo<ModeloEditLocalES>();
    Sai(*m, "A");
    EXPECT_EQ(m->GetTextoRotulo(), "Loja");
    // Typing "A" took the only batch without a dialog, so the one opening counted below belongs to
    // this call. Cancelling it also drops the batch already taken.
    m->FazConsulta();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(m->GetText(), "");
    EXPECT_EQ(m->GetTextoRotulo(), "");
}

TEST_F(EditsCadastrosTest, CurrentUsersNicknameInAnyCaseNeedsNoQuery) {
    Usuario(5, "ana", "Ana Souza");
    auto m = Novo<ModeloEditUsuario>();
    EXPECT_EQ(m->limite, 38);
    m->SetPosicao(5);
    EXPECT_EQ(m->GetText(), "ana");
    EXPECT_EQ(m->GetTextoRotulo(), "Ana Souza");
    EXPECT_EQ(dados.Chamadas("LeUsuario"), 1);
    // "ANA" differs from the current "ana" only in case, so Existe accepts it before any query and
    // the count of BuscaUsuarios stays 0.
    EXPECT_FALSE(Sai(*m, "ANA").manterFoco);
    EXPECT_EQ(dados.Chamadas("BuscaUsuarios"), 0);
    CQHDadosUsuario lido;
    EXPECT_EQ(m->GetPosicao(&lido), 5u);
    EXPECT_EQ(lido.GetSenha(), "");
    // The same pointer again reads nothing.
    m->SetPosicao(5);
    EXPECT_EQ(dados.Chamadas("LeUsuario"), 1);
}

TEST_F(EditsCadastrosTest, TypedNicknameWithOneUserIsTakenWithSeveralLookedUp) {
    Usuario(5, "ana", "Ana Souza");
    auto m = Novo<ModeloEditUsuario>();
    m->SetPonteiroFilial(3);
    // The query answers one row, which is taken although its nickname "ana" is longer than the
    // typed "an".
    EXPECT_FALSE(Sai(*m, "an").manterFoco);
    EXPECT_EQ(dados.Chamadas("BuscaUsuarios"), 1);
    CQHDadosUsuario lido;
    EXPECT_EQ(m->GetPosicao(&lido), 5u);
    EXPECT_EQ(lido.GetSenha(), "");
    EXPECT_EQ(m->GetTextoRotulo(), "Ana Souza");

    Usuario(6, "anab", "Ana Beatriz");
    std::vector<std::string> senhas;
    RegistraFalso(IDD_CONSULTA_USUARIO, [&](ConsultaTela& c) {
        auto* lista = std::any_cast<T_Lista<CQHDadosUsuario>*>(c.lista);
        for (int i = 0; i < lista->GetQuantidade(); ++i) senhas.push_back(lista->GetRef(i).GetSenha());
        c.ponteiroEscolhido = 6;
        return IDOK;
    });
    // The current user is "ana", so "anab" needs a new query. It answers two rows, which opens the
    // look-up, where pointer 6 is picked.
    EXPECT_FALSE(Sai(*m, "anab").manterFoco);
    EXPECT_EQ(aberturas, 1);
    // Two entries show that both users were offered, and the empty texts show that the passwords
    // were wiped before the dialog received the list.
    EXPECT_EQ(senhas, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(m->GetPosicao(&lido), 6u);
    EXPECT_EQ(m->GetTextoRotulo(), "Ana Beatriz");
}

TEST_F(EditsCadastrosTest, NoUserOfTheTextWarnsWith715) {
    auto m = Novo<ModeloEditUsuario>();
    // No user is stored, so the query answers no row and the edit warns without opening a look-up.
    EXPECT_TRUE(Sai(*m, "ninguem").manterFoco);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{715}));
}

TEST_F(EditsCadastrosTest, ZeroEmptiesEveryEditAndItsLabel) {
    Equipamento(5, "EQ5");
    Usuario(5, "ana", "Ana");
    CQHDadosMarcaModelo marca;
    marca.SetPonteiroMarcaModelo(5);
    marca.SetCodigo("MA");
    marca.SetDescricao("Marca");
    dados.DefineRegistro(5u, marca);
    dados.DefineRegistroCodigo("MA", marca);
    Lote(5, "L", "Loja");
    RegistraFalso(IDD_CONSULTA_LOCAL_ES, [](ConsultaTela&) { return IDCANCEL; });
    // These three edits can be filled from a plain pointer, so one loop over the base type serves
    // them, with pointer 5 for each record. The batch edit is filled by typing and is checked
    // apart.
    std::vector<std::unique_ptr<ModeloEditConsulta>> edits;
    edits.push_back(Novo<ModeloEditEquipamento>());
    edits.push_back(Novo<ModeloEditMarcaModelo>());
    edits.push_back(Novo<ModeloEditUsuario>());
    for (auto& e : edits) {
        e->SetPosicao(5);
        EXPECT_NE(e->GetTextoRotulo(), "");
        e->SetPosicao(0);
        EXPECT_EQ(e->GetText(), "");
        EXPECT_EQ(e->GetTextoRotulo(), "");
    }
    auto local = Novo<ModeloEditLocalES>();
    Sai(*local, "L");
    EXPECT_EQ(local->GetTextoRotulo(), "Loja");
    // The suffix picks the overload for a pointer number; a plain 0 would fit the one taking a
    // record address equally well and not compile.
    local->SetPosicao(0u);
    EXPECT_EQ(local->GetText(), "");
    EXPECT_EQ(local->GetTextoRotulo(), "");
}

}  // namespace
