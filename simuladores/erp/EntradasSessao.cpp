// Entry points of the stand-in: version, session, companies, login, company
// name and users.

#include <cstring>
#include <string>
#include <vector>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// The value GetVersaoDll reports.
constexpr uint32_t kVersaoDll = 40100;

// Compares two password fields over their whole width, in the same time
// whatever the contents.
bool MesmaSenha(const char (&a)[18], const char (&b)[18]) {
    volatile uint8_t diferenca = 0;
    for (std::size_t i = 0; i < sizeof a; ++i) {
        diferenca = diferenca | static_cast<uint8_t>(a[i] ^ b[i]);
    }
    return diferenca == 0;
}

// Zeroes a password held in a std::string before it goes.
void ApagaSenha(std::string& senha) {
    volatile char* p = senha.data();
    for (std::size_t i = 0; i < senha.size(); ++i) p[i] = 0;
}

// The branches the user may work in.
std::vector<uint32_t> FiliaisDoUsuario(sqlite3* db, int64_t usuario) {
    std::vector<uint32_t> filiais;
    Comando c(db, "SELECT filial_id FROM usuario_filiais WHERE usuario_id = ? ORDER BY filial_id");
    c.Liga(1, usuario);
    while (c.Passo() == SQLITE_ROW) filiais.push_back(static_cast<uint32_t>(c.Inteiro(0)));
    return filiais;
}

// Fills a user record from the current row of a SELECT of the columns
// id, apelido, nome, supervisor, testar_enter, excluido, vendedor_id.
void PreencheUsuario(sqlite3* db, const Comando& c, REG_VQQH_USUARIO_V04* u) {
    u->PonteiroUsuario = static_cast<uint32_t>(c.Inteiro(0));
    CopiaTexto(u->Apelido, c.Texto(1));
    CopiaTexto(u->Nome, c.Texto(2));
    u->UsuarioSupervisor = static_cast<uint8_t>(c.Inteiro(3));
    u->TestarEnter = static_cast<uint8_t>(c.Inteiro(4));
    u->Excluido = static_cast<uint8_t>(c.Inteiro(5));
    u->PonteiroVendedor = static_cast<uint32_t>(c.Inteiro(6));
    const auto filiais = FiliaisDoUsuario(db, c.Inteiro(0));
    u->QuantidadeFilialAtiva = static_cast<uint16_t>(filiais.size());
    u->ListaFilialAtiva =
        filiais.empty() ? nullptr : VQQH_AlocaArray<REG_VQQH_USUARIO_FILIAL_V04>(filiais.size());
    for (std::size_t i = 0; i < filiais.size(); ++i)
        u->ListaFilialAtiva[i].PonteiroFilial = filiais[i];
}

}  // namespace

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_VerificaVersao(int32_t versao) {
    return versao == VQQH_VERSAO_INTERFACE ? 1 : 0;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetVersaoDll(uint32_t* versao) {
    if (versao == nullptr) return 0;
    *versao = kVersaoDll;
    return 1;
}

// Never called by the system; present because the binding requires it.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_Generico() { return 0; }

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_Inicializa(uint32_t* sessao, const char* empresa,
                                                 uint32_t usuario, uint32_t, int32_t) {
    if (sessao == nullptr || empresa == nullptr) return 0;
    sessao[0] = sessao[1] = 0;
    if (std::strlen(empresa) > 23) return 0;
    Base base;
    if (base.Abre() != ERRO_NENHUM) return 0;
    Comando c(base.Db(), "SELECT id FROM empresas WHERE codigo = ?");
    c.Liga(1, empresa);
    if (c.Passo() != SQLITE_ROW) return 0;
    const int64_t empresaId = c.Inteiro(0);
    // The login opens its session with user 0, before the user is known.
    if (usuario != 0) {
        Comando u(base.Db(),
                  "SELECT 1 FROM usuarios WHERE id = ? AND empresa_id = ? AND excluido = 0");
        u.Liga(1, usuario).Liga(2, empresaId);
        if (u.Passo() != SQLITE_ROW) return 0;
    }
    return Sessoes::Abre(sessao, empresaId, usuario) ? 1 : 0;
}

// Accepts a zero block (the binding unbinds also without a session).
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_Finaliza(uint32_t* sessao) {
    Sessoes::Fecha(sessao);
    return 1;
}

// Works before any session: the company list of the login screen.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetEmpresas_V03(uint32_t*, REG_VQQH_PAR_LISTA* lista,
                                                      REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(nullptr, erro, Chamada::Tipo::SemSessao);
    if (!chamada.Ok()) return 0;
    std::vector<std::string> codigos;
    Comando c(chamada.Db(), "SELECT codigo FROM empresas ORDER BY codigo");
    while (c.Passo() == SQLITE_ROW) codigos.push_back(c.Texto(0));
    auto* array = NovaLista<REG_VQQH_EMPRESA_V01>(lista, codigos.size());
    for (std::size_t i = 0; i < codigos.size(); ++i) CopiaTexto(array[i].Empresa, codigos[i]);
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_FazLogin_V04(uint32_t* sessao, REG_VQQH_USUARIO_V04* usuario,
                                                   REG_VQQH_ERRO* erro) {
    if (usuario == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    const auto apelido = LeCampo(usuario->Apelido);
    if (!apelido || !LeCampo(usuario->Senha)) return chamada.Falha(ERRO_TEXTO_LONGO);

    Comando c(chamada.Db(),
              "SELECT id, apelido, nome, supervisor, testar_enter, excluido, "
              "IFNULL(vendedor_id, 0), senha FROM usuarios "
              "WHERE empresa_id = ? AND apelido = ? AND excluido = 0");
    c.Liga(1, chamada.GetSessao().empresaId).Liga(2, *apelido);
    const bool achado = c.Passo() == SQLITE_ROW;
    // The same comparison runs for an unknown user, so timing tells nothing.
    char guardada[18] = {};
    std::string senha = achado ? c.Texto(7) : std::string();
    const bool temSenha = !senha.empty();
    CopiaTexto(guardada, senha);
    ApagaSenha(senha);
    const bool confere = MesmaSenha(guardada, usuario->Senha) & achado & temSenha;
    std::memset(guardada, 0, sizeof guardada);
    std::memset(usuario->Senha, 0, sizeof usuario->Senha);
    if (!confere) return chamada.Falha(ERRO_LOGIN);

    // The caller's branch list stays the caller's; the answer carries a new one.
    usuario->ListaFilialAtiva = nullptr;
    PreencheUsuario(chamada.Db(), c, usuario);
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetRazaoSocial_V03(uint32_t* sessao,
                                                         REG_VQQH_INICIALIZACAO_IN_V01* in,
                                                         REG_VQQH_INICIALIZACAO_OUT_V01* out,
                                                         REG_VQQH_ERRO* erro) {
    if (in == nullptr || out == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    const auto empresa = LeCampo(in->Empresa);
    if (!empresa) return chamada.Falha(ERRO_TEXTO_LONGO);
    Comando c(chamada.Db(), "SELECT razao_social FROM empresas WHERE id = ? AND codigo = ?");
    c.Liga(1, chamada.GetSessao().empresaId).Liga(2, *empresa);
    if (c.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_EMPRESA);
    CopiaTexto(out->RazaoSocial, c.Texto(0));
    const uint32_t usuario =
        in->PonteiroUsuario != 0 ? in->PonteiroUsuario : chamada.GetSessao().usuario;
    if (usuario != 0) {
        Comando u(chamada.Db(),
                  "SELECT apelido, supervisor, testar_enter FROM usuarios "
                  "WHERE id = ? AND empresa_id = ? AND excluido = 0");
        u.Liga(1, usuario).Liga(2, chamada.GetSessao().empresaId);
        if (u.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_CHAVE);
        CopiaTexto(out->NomeUsuario, u.Texto(0));
        out->Supervisor = static_cast<uint8_t>(u.Inteiro(1));
        out->TestarEnter = static_cast<uint8_t>(u.Inteiro(2));
    }
    out->NumeroSessao = in->NumeroSessao;
    out->VersaoAtual = static_cast<uint16_t>(VQQH_VERSAO_INTERFACE);
    auto& tipos = out->TiposRevevuvo;
    tipos.PossuiVelmoComercial = tipos.PossuiVelmoEstoque = tipos.PossuiVelmoECF = 1;
    tipos.PossuiVelmoFinanceiro = tipos.PossuiVbPivo = 1;
    tipos.PossuiVelmoContabil = tipos.PossuiVelmoFiscal = 1;
    // With the maintenance module the update run also imports equipment.
    tipos.PossuiVelmoManuvel = 1;
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaUsuarios_V04(uint32_t* sessao,
                                                           REG_VQQH_PAR_LISTA* lista,
                                                           REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    Comando conta(chamada.Db(), "SELECT COUNT(*) FROM usuarios WHERE empresa_id = ?");
    conta.Liga(1, chamada.GetSessao().empresaId);
    conta.Passo();
    const auto n = static_cast<std::size_t>(conta.Inteiro(0));
    // Deleted users come too, marked, so the update run can drop them.
    Comando c(chamada.Db(),
              "SELECT id, apelido, nome, supervisor, testar_enter, excluido, "
              "IFNULL(vendedor_id, 0), senha FROM usuarios WHERE empresa_id = ? ORDER BY id");
    c.Liga(1, chamada.GetSessao().empresaId);
    auto* array = NovaLista<REG_VQQH_USUARIO_V04>(lista, n);
    std::size_t i = 0;
    while (i < n && c.Passo() == SQLITE_ROW) {
        PreencheUsuario(chamada.Db(), c, &array[i]);
        // The peer hands the password to the update run, which hashes it at once.
        std::string senha = c.Texto(7);
        CopiaTexto(array[i].Senha, senha);
        ApagaSenha(senha);
        ++i;
    }
    lista->Quantidade = static_cast<uint32_t>(i);
    return 1;
}
