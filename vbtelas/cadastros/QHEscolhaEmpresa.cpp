/*
 * Carries one data connection through the steps before a login: Inicia opens it without a company,
 * ListaEmpresas reads the names, SelecionaEmpresa initialises it again for one name and FazLogin
 * checks a user there. That order matters, since FazLogin sends the company SelecionaEmpresa
 * stored. Refusals show a message and return false so the user can try again; a failed Inicia is
 * fatal.
 */
#include "vbtelas/cadastros/QHEscolhaEmpresa.h"

#include <strings.h>

#include <algorithm>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosBaseDados.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

constexpr const char* kFonte = "QHEmpresaDlg";
constexpr const char* kCompilacao = __DATE__ " " __TIME__;

// The server's answer that the name or the password was not accepted (an
// account locked by failed tries, or an address told to wait before its
// next try, answers the same way).
bool LoginRecusado(long status) {
    return status == canal::kLoginRecusado || status == canal::kContaBloqueada ||
           status == canal::kAguardeTentativa;
}

// User and session are 0 because nobody is logged in yet when these calls are made.
CQHDadosInicializa Dados(const std::string& empresa) {
    CQHDadosInicializa dados;
    dados.SetEmpresa(empresa);
    dados.SetUsuario(0);
    dados.SetNumeroSessao(0);
    return dados;
}

// The characters are overwritten while the length still covers them; clear alone would only reset
// the length.
void Apaga(std::string& texto) {
    std::fill(texto.begin(), texto.end(), '\0');
    texto.clear();
}

}  // namespace

// Works on single Windows-1252 bytes and keeps the length. Small letters drop by 32 (0xE3 becomes
// 0xC3), except 0xF7, the division sign, which has no capital; 0x9A, 0x9C and 0x9E drop by 16
// (0x9A becomes 0x8A), and 0xFF becomes 0x9F.
std::string MaiusculasLogin(const std::string& texto) {
    std::string saida = texto;
    for (char& c : saida) {
        // Plain char may be signed, and accented letters would then compare as negative numbers.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) c = static_cast<char>(u - 32);
        else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 16);
        else if (u == 0xFF) c = static_cast<char>(0x9F);
    }
    return saida;
}

CQHEscolhaEmpresa::CQHEscolhaEmpresa() : m_conexao(std::make_unique<CQHBufferDados>()) {}

CQHEscolhaEmpresa::~CQHEscolhaEmpresa() {
    m_usuario.LimparSenha();
    if (m_conexao) m_conexao->Finaliza();
}

void CQHEscolhaEmpresa::Inicia() {
    const long status = m_conexao->Inicializa(Dados(""), false);
    if (status < 0)
        ReportaErroFatal(static_cast<uint32_t>(status), 366781,
                         static_cast<int32_t>(m_conexao->GetUltimoErro()->GetCodigoServidor()),
                         kFonte, __LINE__, kCompilacao);
}

bool CQHEscolhaEmpresa::ListaEmpresas(std::vector<std::string>& empresas) {
    empresas.clear();
    T_Lista<CQHDadosBaseDados> lista;
    if (m_conexao->GetListaEmpresas(&lista) < 0) {
        MostraMensagem(nullptr, 166, MB_ICONWARNING);
        return false;
    }
    for (int i = 0; i < lista.GetQuantidade(); ++i) empresas.push_back(lista.GetRef(i).GetEmpresa());
    // The list box keeps its lines sorted.
    std::sort(empresas.begin(), empresas.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return true;
}

int CQHEscolhaEmpresa::LinhaInicial(const std::vector<std::string>& empresas,
                                    const std::string& anterior) {
    if (empresas.empty()) return -1;
    if (empresas.size() == 1 || anterior.empty()) return 0;
    for (std::size_t i = 0; i < empresas.size(); ++i)
        if (strcasecmp(empresas[i].c_str(), anterior.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

// A missing value reads as empty, which LinhaInicial treats as no earlier company.
std::string CQHEscolhaEmpresa::EmpresaAnterior() {
    return Registro::LeTexto(Colmeia::Usuario, "Software\\ZV Revevuvo", "PrevEmp").value_or("");
}

bool CQHEscolhaEmpresa::SelecionaEmpresa(const std::string& empresa) {
    m_empresa = empresa;
    m_usuario.Limpar();
    const long status = m_conexao->Inicializa(Dados(empresa), false);
    if (status < 0) {
        const CQHDadosErro* erro = m_conexao->GetUltimoErro();
        // With an error code the user gets message 11 and may choose again; a failure without one
        // is fatal.
        if (erro->GetCodigoErro() != 0) {
            MostraMensagem(nullptr, 11, MB_ICONWARNING);
            return false;
        }
        ReportaErroFatal(static_cast<uint32_t>(status), 366838,
                         static_cast<int32_t>(erro->GetCodigoServidor()), kFonte, __LINE__, kCompilacao);
    }
    // Reached only once the connection is open, so a company that failed to open is not recorded.
    GravaUltimaEmpresa(empresa);
    return true;
}

// Both texts are cut to kMaxLogin characters and then put in capitals. The caller's senha is
// emptied whatever the result, so another try needs it typed again.
bool CQHEscolhaEmpresa::FazLogin(const std::string& apelido, std::string& senha) {
    m_usuario.Limpar();
    m_usuario.SetApelido(MaiusculasLogin(apelido.substr(0, kMaxLogin)));
    std::string maiusculas = MaiusculasLogin(senha.substr(0, kMaxLogin));
    Apaga(senha);
    m_usuario.SetSenha(maiusculas);
    Apaga(maiusculas);
    const long status = m_conexao->FazLogin(Dados(m_empresa), &m_usuario);
    // Cleared before the status is examined, so the password is gone from m_usuario on success and
    // on failure.
    m_usuario.LimparSenha();
    if (status < 0) {
        // A refusal is the server's answer about name and password; 9 is
        // for a call that did not get that answer.
        MostraMensagem(nullptr, LoginRecusado(status) ? 12 : 9, MB_ICONWARNING);
        return false;
    }
    // A status that is not negative may still bring no user; pointer 0 gets the same message as a
    // refusal.
    if (m_usuario.GetPonteiroUsuario() == 0) {
        MostraMensagem(nullptr, 12, MB_ICONWARNING);
        return false;
    }
    return true;
}
