/*
 * Tests branches, users, password checks, permissions and the company record against small files
 * written for each test. The fixture writes four branches and four users, and the server object
 * normally acts as user 1; tests that need other rights replace it with one initialised for user 2
 * or 3. Passwords go through a verifier kept in this file, which must be installed before a search
 * and removed afterwards because it is global to the process. Results are checked both through the
 * interface structures and, for writes, in the bytes on disk.
 */
#include <gtest/gtest.h>

#include <strings.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

// A hash store for the tests: user position -> password, compared without
// regard to case; counts the users whose hash was derived.
std::map<uint32_t, std::string> g_senhas;
// Counts verifier calls; reset before each password case.
int g_derivados = 0;
bool VerificadorTeste(const CServidorConexaoVelmo&, uint32_t usuario, const std::string&,
                      const std::string& senha) {
    ++g_derivados;
    const auto it = g_senhas.find(usuario);
    return it != g_senhas.end() && strcasecmp(it->second.c_str(), senha.c_str()) == 0;
}

// After the branch list, the user entries give the supervisor flag and then the deleted flag.
// Positions 1 to 4 are thus a plain user, a plain user without branches, a supervisor and a
// deleted user. Branch 3 is deleted as well.
class ServidorVelmoUsuarios : public ServidorConexaoVelmoTeste {
protected:
    void SetUp() override {
        ServidorConexaoVelmoTeste::SetUp();
        ev::GravaFiliais(dados_, {{11, "F1", "Matriz"}, {12, "f2", "Loja"}, {13, "F3", "Fechada", 1},
                                  {14, "F4", "Outra"}});
        // User 1 (this object's) has branches 2, 1, 3; user 2 none.
        ev::Usuario um{101, "joao", "Joao", {2, 1, 3}, 0, 0, ""};
        ev::Usuario dois{102, "MARIA", "Maria", {}, 0, 0, ""};
        ev::Usuario sup{103, "chefe", "Chefe", {4}, 1, 0, ""};
        ev::Usuario exc{104, "velho", "Velho", {1}, 0, 1, ""};
        // Only user 2 gets a permission record; the pairs are disk offset and value.
        ev::GravaUsuarios(dados_, {um, dois, sup, exc},
                          {{2, {{14, 1}, {15, 1}, {18, 1}, {229, 1}, {238, 1}, {8, 1}}}});
        // User 3 has no password here. Deleted user 4 does have one, so a refusal for that user
        // must come from the deletion.
        g_senhas = {{1, "Segredo"}, {2, "outra"}, {4, "velha"}};
        g_derivados = 0;
        CServidorConexaoVelmo::DefineVerificadorSenha(&VerificadorTeste);
    }
    void TearDown() override {
        // Without this, later tests in the same process would still use the verifier and its map.
        CServidorConexaoVelmo::DefineVerificadorSenha(nullptr);
        ServidorConexaoVelmoTeste::TearDown();
    }
    // Looks at the whole field, as bytes left behind a leading zero would also give something
    // away.
    static bool SemSenha(const _REG_QH_USUARIOPS& u) {
        for (char c : u.Senha) {
            if (c != 0) return false;
        }
        return true;
    }
};

// User 1 is linked to branches 2, 1 and 3, and the list keeps that order. With all branches asked
// for, the order is by position and the deleted one is still left out: 1, 2, 4.
TEST_F(ServidorVelmoUsuarios, FiliaisDoUsuarioOuTodas) {
    _REG_QH_FILTRO_FILIALPS filtro{};
    _REG_QH_LISTA_FILIALPS lista{};
    ASSERT_EQ(S().BuscaFiliais(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 2u);  // link order, the deleted one out
    EXPECT_EQ(lista.Lista[0].PonteiroFilial, 2u);
    EXPECT_EQ(lista.Lista[1].PonteiroFilial, 1u);
    EXPECT_STREQ(lista.Lista[0].RazaoSocial, "Loja");
    LiberaLista(&lista);
    filtro.TodasFiliais = 1;
    ASSERT_EQ(S().BuscaFiliais(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 3u);
    EXPECT_EQ(lista.Lista[2].PonteiroFilial, 4u);
    LiberaLista(&lista);

    _REG_QH_FILIALPS f{};
    ASSERT_EQ(S().ExisteFilial(std::string("F2"), &f), 0);  // stored as "f2"
    EXPECT_EQ(f.PonteiroFilial, 2u);
    EXPECT_EQ(f.PonteiroVelmoFilial, 12u);
    // The branch exists but isn't linked to user 1. The call succeeds and reports this with
    // position 0.
    ASSERT_EQ(S().ExisteFilial(std::u16string(u"F4"), &f), 0);  // not the user's
    EXPECT_EQ(f.PonteiroFilial, 0u);
    // Reading by position also returns a deleted branch; only a position past the four records is
    // an error.
    ASSERT_EQ(S().LeFilial(3, &f), 0);
    EXPECT_STREQ(f.Codigo, "F3");
    EXPECT_EQ(S().LeFilial(9, &f), StatusArquivo(16021));
}

// For a user without links, an empty list is a success and its pointer stays null, so there is
// nothing to release.
TEST_F(ServidorVelmoUsuarios, UsuarioSemFiliais) {
    servidor_ = std::make_unique<CServidorConexaoVelmo>();
    CQHDadosInicializa ini;
    ini.SetEmpresa(kEmpresa);
    ini.SetUsuario(2);
    ini.SetNumeroSessao(1);
    ASSERT_EQ(servidor_->Inicializa(ini.GetDados()), 0);
    _REG_QH_FILTRO_FILIALPS filtro{};
    _REG_QH_LISTA_FILIALPS lista{};
    ASSERT_EQ(S().BuscaFiliais(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_TRUE(lista.Lista == nullptr);
}

TEST_F(ServidorVelmoUsuarios, UsuariosComFiliaisESemSenha) {
    _REG_QH_USUARIOPS u{};
    ASSERT_EQ(S().LeUsuario(1, &u), 0);
    EXPECT_STREQ(u.Apelido, "joao");
    // The deleted branch counts here, unlike in BuscaFiliais, because the links are copied without
    // looking at the branches.
    ASSERT_EQ(u.QuantidadeFilialAtiva, 3);
    EXPECT_EQ(u.ListaFilialAtiva[0].PonteiroFilial, 2u);
    EXPECT_EQ(u.ListaFilialAtiva[0].PonteiroVelmoFilial, 20);
    EXPECT_TRUE(SemSenha(u));
    delete[] u.ListaFilialAtiva;

    _REG_QH_FILTRO_USUARIOPS filtro{};
    _REG_QH_LISTA_USUARIOPS lista{};
    ASSERT_EQ(S().BuscaUsuario(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 3u);  // the deleted one out, position order
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        EXPECT_EQ(lista.Lista[i].PonteiroUsuario, i + 1);
        EXPECT_TRUE(SemSenha(lista.Lista[i]));
    }
    EXPECT_EQ(lista.Lista[2].UsuarioSupervisor, 1);
    LiberaListaUsuario(&lista);
    // Only the supervisor, user 3, is linked to branch 4.
    filtro.PonteiroFilial = 4;
    ASSERT_EQ(S().BuscaUsuario(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    EXPECT_EQ(lista.Lista[0].PonteiroUsuario, 3u);
    LiberaListaUsuario(&lista);
}

// A refused password is not an error: the search returns 0 with an empty list. Name and password
// are compared without regard to case, the password by the test's own verifier.
TEST_F(ServidorVelmoUsuarios, ConfereSenha) {
    struct Caso {
        const char* nome;
        const char* apelido;
        const char* senha;
        std::vector<uint32_t> achados;
    };
    const Caso casos[] = {
        {"right", "joao", "Segredo", {1}},
        {"other case in both", "JOAO", "sEGREDO", {1}},
        {"wrong", "joao", "segredo!", {}},
        {"empty", "joao", "", {}},
        {"another user's password", "joao", "outra", {}},
        {"deleted user", "velho", "velha", {}},
        {"no hash stored", "chefe", "", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        g_derivados = 0;
        _REG_QH_FILTRO_USUARIOPS filtro{};
        // The filter starts zeroed and the copy leaves the last byte alone, so the text stays
        // terminated.
        std::strncpy(filtro.Apelido, caso.apelido, sizeof filtro.Apelido - 1);
        std::strncpy(filtro.Senha, caso.senha, sizeof filtro.Senha - 1);
        filtro.VerificaSenha = 1;
        _REG_QH_LISTA_USUARIOPS lista{};
        ASSERT_EQ(S().BuscaUsuario(filtro, &lista), 0);
        std::vector<uint32_t> achados;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            achados.push_back(lista.Lista[i].PonteiroUsuario);
            EXPECT_TRUE(SemSenha(lista.Lista[i]));
        }
        EXPECT_EQ(achados, caso.achados);
        // Only the named user's hash is derived.
        EXPECT_LE(g_derivados, 1);
        LiberaListaUsuario(&lista);
    }
    // Without a hash store nobody passes.
    CServidorConexaoVelmo::DefineVerificadorSenha(nullptr);
    _REG_QH_FILTRO_USUARIOPS filtro{};
    std::strncpy(filtro.Apelido, "joao", sizeof filtro.Apelido);
    std::strncpy(filtro.Senha, "Segredo", sizeof filtro.Senha);
    filtro.VerificaSenha = 1;
    _REG_QH_LISTA_USUARIOPS lista{};
    // The same name and password that passed in the first case now find nobody, since null brings
    // back the check against the stored hash.
    ASSERT_EQ(S().BuscaUsuario(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
}

TEST_F(ServidorVelmoUsuarios, PermissoesLidas) {
    _REG_QH_USUARIO_PERMISSAOPS p{};
    ASSERT_EQ(S().LePermissaoUsuario(2, &p), 0);
    // This pointer looks into p itself, so it also shows what the later reads put there.
    const auto* b = reinterpret_cast<const uint8_t*>(&p);
    EXPECT_EQ(p.PonteiroUsuario, 2u);
    EXPECT_EQ(b[16], 1);  // disk 14: ConsultarPermissaoUsuario
    EXPECT_EQ(b[17], 1);  // disk 15: ManterPermissaoUsuario
    EXPECT_EQ(b[14], 1);  // disk 18: HabilitarFilial
    EXPECT_EQ(b[86], 1);  // disk 229
    EXPECT_EQ(b[91], 1);  // disk 238
    EXPECT_EQ(b[8], 1);   // disk 8: ImportarCadatros
    // Byte 15 comes from disk 19, which wasn't set, and byte 10 is in none of the copied runs.
    EXPECT_EQ(b[15], 0);
    EXPECT_EQ(b[10], 0);
    // A supervisor without a record: everything; a plain user: nothing.
    ASSERT_EQ(S().LePermissaoUsuario(3, &p), 0);
    EXPECT_EQ(p.Permissao_EmitirCupomFiscal, 1);
    // Even with everything granted, a byte outside the runs stays 0.
    EXPECT_EQ(b[10], 0);
    EXPECT_EQ(b[91], 1);
    ASSERT_EQ(S().LePermissaoUsuario(1, &p), 0);
    const _REG_QH_USUARIO_PERMISSAOPS zero{};
    // Not even the position is filled in for a plain user without a record.
    EXPECT_EQ(std::memcmp(&p, &zero, sizeof p), 0);
    // A deleted user: only its position.
    ASSERT_EQ(S().LePermissaoUsuario(4, &p), 0);
    EXPECT_EQ(p.PonteiroUsuario, 4u);
    EXPECT_EQ(p.Permissao_ManterPreVenda, 0);

    CServidorConexaoVelmo novo;
    EXPECT_EQ(novo.LePermissaoUsuario(1, &p), QH_E_NAO_INICIALIZADO);
    // A user missing here: branches and users again from the ERP, then read.
    EXPECT_EQ(S().LePermissaoUsuario(9, &p), StatusArquivo(16021));
    EXPECT_EQ(instala_.Dados().Chamadas("AtualizarBaseDados"), 1);
    EXPECT_EQ(instala_.Dados().UltimosNumeros("AtualizarBaseDados"), std::vector<uint64_t>{3});
}

// Follows the right to write permissions through a refusal, a first write, a replacement and a
// deleted user, with the file checked after each outcome.
TEST_F(ServidorVelmoUsuarios, PermissoesGravadasPorQuemPode) {
    // User 1 may not: nothing written, message 091019.
    const std::string antes = Le(Dados("QHUSUPRM.DAT"));
    _REG_QH_USUARIO_PERMISSAOPS p{};
    p.Permissao_EmitirCupomFiscal = 1;
    EXPECT_EQ(S().GravaPermissaoUsuario(1, &p), QH_E_ACESSO_NEGADO);
    EXPECT_EQ(S().GetErroAcesso().GetCodigoErro(), 91019u);
    EXPECT_EQ(Le(Dados("QHUSUPRM.DAT")), antes);
    _REG_QH_RETORNO_ERROPS erro{};
    // Updating the data is refused to user 1 too.
    EXPECT_EQ(S().AtualizaDados(&erro, 0x0003), QH_E_ACESSO_NEGADO);

    // User 2 holds ManterPermissaoUsuario: writes twice, one record.
    servidor_ = std::make_unique<CServidorConexaoVelmo>();
    CQHDadosInicializa ini;
    ini.SetEmpresa(kEmpresa);
    ini.SetUsuario(2);
    ini.SetNumeroSessao(1);
    ASSERT_EQ(servidor_->Inicializa(ini.GetDados()), 0);
    ASSERT_EQ(S().GravaPermissaoUsuario(1, &p), 0);
    p.Permissao_ExibirTrocaOperador = 1;
    ASSERT_EQ(S().GravaPermissaoUsuario(1, &p), 0);
    const int64_t registros = Quantidade<std::array<uint8_t, 256>>(Dados("QHUSUPRM.DAT"));
    // One record is user 2's from the fixture and the other is user 1's; the second write replaced
    // it instead of adding a third.
    EXPECT_EQ(registros, 2);
    const auto disco = Registro<std::array<uint8_t, 256>>(Dados("QHUSUPRM.DAT"), 2);
    EXPECT_EQ(disco[0], 1);
    // The first byte of the run that goes from disk 160 to interface 44.
    EXPECT_EQ(disco[160], 1);  // EmitirCupomFiscal
    // Disk 16 and 17 map to interface 18 and 19, so the field set before the second write lands
    // here.
    EXPECT_EQ(disco[17], 1);   // interface 19
    _REG_QH_USUARIO_PERMISSAOPS lido{};
    ASSERT_EQ(S().LePermissaoUsuario(1, &lido), 0);
    // The write took the user from its argument and left this field at 0, while the read fills it
    // in. It has to be set before the two structures are compared byte by byte.
    p.PonteiroUsuario = 1;
    EXPECT_EQ(std::memcmp(&lido, &p, sizeof p), 0);

    // A deleted user's rights are written as zeros and the caller sees them.
    p.PonteiroUsuario = 4;
    ASSERT_EQ(S().GravaPermissaoUsuario(4, &p), 0);
    EXPECT_EQ(p.Permissao_EmitirCupomFiscal, 0);
    const auto excluido = Registro<std::array<uint8_t, 256>>(Dados("QHUSUPRM.DAT"), 3);
    // The position is still stored for a deleted user, although the rights are all zero.
    EXPECT_EQ(excluido[0], 4);
    EXPECT_EQ(excluido[160], 0);
}

// A child process takes the mark and signals, and the parent tries to write only after that
// signal. The write must fail with 1981 and leave the file as it was. The second signal lets the
// child end, and its exit code 0 confirms that it did hold the mark.
TEST_F(ServidorVelmoUsuarios, GravacaoEsperaATravaDeOutroProcesso) {
    servidor_ = std::make_unique<CServidorConexaoVelmo>();
    CQHDadosInicializa ini;
    ini.SetEmpresa(kEmpresa);
    // A supervisor passes the permission check, so the failure can only come from the mark.
    ini.SetUsuario(3);  // supervisor
    ini.SetNumeroSessao(1);
    ASSERT_EQ(servidor_->Inicializa(ini.GetDados()), 0);
    const std::string pasta = dados_;
    Filho outro([&pasta](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(pasta, 3) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    ASSERT_TRUE(outro.Aguarda());
    const std::string antes = Le(Dados("QHUSUPRM.DAT"));
    _REG_QH_USUARIO_PERMISSAOPS p{};
    p.Permissao_EmitirCupomFiscal = 1;
    EXPECT_EQ(S().GravaPermissaoUsuario(1, &p), StatusArquivo(1981));
    EXPECT_EQ(Le(Dados("QHUSUPRM.DAT")), antes);
    outro.Sinaliza();
    EXPECT_EQ(outro.Termina(), 0);
}

// Writes a single raw record of 512 bytes. Byte 179 is the last one that must come through at the
// same offset; byte 180 is set to 9 only to show that it is not copied.
TEST_F(ServidorVelmoUsuarios, EmpresaDoRegistroZero) {
    ev::Registro r(512);
    r.Poe(0, uint32_t{7}).Poe(12, uint16_t{3}).Texto(14, "ACME LTDA", 150).Poe(164, uint8_t{1}).Poe(179, uint8_t{1}).Poe(180, uint8_t{9});
    Grava(Dados("QHEMPRES.DAT"), std::string(r.Bytes().begin(), r.Bytes().end()));
    _REG_QH_EMPRESAPS e{};
    ASSERT_EQ(S().LeEmpresa(&e), 0);
    EXPECT_STREQ(e.RazaoSocial, "ACME LTDA");
    EXPECT_EQ(e.VersaoVelmo, 3);
    EXPECT_EQ(e.PossuiVelmoContabil, 1);
    const auto* b = reinterpret_cast<const uint8_t*>(&e);
    EXPECT_EQ(b[179], 1);
    EXPECT_EQ(b[180], 0);  // past the converted part
}

// This object is never initialised, yet the answer is the one for a local base, so that test comes
// first. The caller's error structure must stay untouched, which the 5 shows.
TEST_F(ServidorVelmoUsuarios, AtualizaDadosNaBaseLocalENaoInicializado) {
    _REG_QH_RETORNO_ERROPS erro{};
    erro.CodigoErro = 5;
    CServidorConexaoVelmo local;
    local.SetBaseLocal(true);
    EXPECT_EQ(local.AtualizaDados(&erro, 0x0001), QH_E_SOMENTE_SERVIDOR);
    EXPECT_EQ(erro.CodigoErro, 5u);
}

TEST_F(ServidorVelmoUsuarios, DadosToPsCopiaOTexto) {
    CQHDadosErro dados;
    dados.SetErro(E_FAIL, 1152);
    dados.SetMensagemErro("falhou");
    _REG_QH_RETORNO_ERROPS ps{};
    ASSERT_TRUE(CServidorConexaoVelmo::DadosToPs(dados, &ps));
    EXPECT_EQ(ps.Hr, E_FAIL);
    // Six letters plus the terminator.
    EXPECT_EQ(ps.TamanhoMensagem, 7);
    EXPECT_STREQ(ps.Mensagem, "falhou");
    // The text belongs to the caller. It is deleted before ps is used again, because the next
    // conversion overwrites the pointer with null.
    delete[] ps.Mensagem;
    CQHDadosErro vazio;
    ASSERT_TRUE(CServidorConexaoVelmo::DadosToPs(vazio, &ps));
    EXPECT_EQ(ps.Mensagem, nullptr);
    EXPECT_EQ(ps.TamanhoMensagem, 0);
}

}  // namespace
