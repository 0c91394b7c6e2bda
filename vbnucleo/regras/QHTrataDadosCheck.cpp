/*
 * Runs the data check and turns its messages into a text report. ValidaFitro refuses an empty
 * choice, ExecutaCheck fills m_mensagens through the facade, and Gravar formats that list into a
 * file named after the current time. They are meant to be called in that order, since Gravar
 * writes whatever the list holds. The start time noted by ExecutaCheck is the cutoff Gravar uses
 * when it clears abandoned temporaries.
 */
#include "vbnucleo/regras/QHTrataDadosCheck.h"

#include <string_view>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/RestosGravacao.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

constexpr int kGruposCheck = 7;

// An empty folder gives the bare name, and a folder that already ends in '/' gets no second one.
std::string Junta(const std::string& pasta, const std::string& nome) {
    if (pasta.empty() || pasta.back() == '/') return pasta + nome;
    return pasta + "/" + nome;
}

}  // namespace

CQHTrataDadosCheck::CQHTrataDadosCheck()
    : m_mensagens(std::make_unique<T_Lista<CQHDadosTipoMensagem>>()) {}

// A unique_ptr cannot be copied, so the list itself is cloned. The pointer is never null, because
// each constructor allocates it.
CQHTrataDadosCheck::CQHTrataDadosCheck(const CQHTrataDadosCheck& outro)
    : CQHTrataDados(outro),
      m_mensagens(std::make_unique<T_Lista<CQHDadosTipoMensagem>>(*outro.m_mensagens)) {}

CQHTrataDadosCheck& CQHTrataDadosCheck::operator=(const CQHTrataDadosCheck& outro) {
    if (this != &outro) {
        CQHTrataDados::operator=(outro);
        *m_mensagens = *outro.m_mensagens;
    }
    return *this;
}

CQHTrataDadosCheck::~CQHTrataDadosCheck() = default;

bool CQHTrataDadosCheck::ValidaFitro(const _REG_QH_FILTRO_CHECKPS& filtro) {
    // Reads the filter's first seven bytes as the group choices, so the structure must keep the
    // groups at its start, one byte each.
    const auto* grupos = reinterpret_cast<const uint8_t*>(&filtro);
    for (int i = 0; i < kGruposCheck; ++i) {
        if (grupos[i] != 0) return true;
    }
    Erro()->SetAviso(728, 1);
    return false;
}

long CQHTrataDadosCheck::ExecutaCheck(const _REG_QH_FILTRO_CHECKPS& filtro) {
    // Noted before the check runs, so that temporaries written while it is running count as later
    // and are spared.
    m_inicioExecucao = restosgravacao::InicioExecucao();
    return GetConexoes()->ExecutaCheck(filtro, m_mensagens.get());
}

// Every failure returns before *caminho is assigned, so the caller's text then stays as it was.
bool CQHTrataDadosCheck::Gravar(std::string* caminho) {
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    // The company code becomes a folder name.
    if (!CodigoEmpresaValido(GetEmpresa())) return false;
    const std::string pasta =
        Junta(Junta(GetPastaInstalacao(), "Arquivos-Eletronicos"), GetEmpresa());
    if (!sistemaarquivos::CriaPastas(pasta, 0755)) return false;
    // GetHora() holds HHMMSS as one number: 80709 gives 80709 / 10000 = 8, 807 % 100 = 7 and 80709
    // % 100 = 9, printed as 080709.
    const std::string nome =
        FormataTexto("%s_%02d%02d%04d%02u%02u%02u.txt", "VbPivo_CHECK", agora.GetDia(),
                     agora.GetMes(), agora.GetAno(), agora.GetHora() / 10000,
                     agora.GetHora() / 100 % 100, agora.GetHora() % 100);
    std::string conteudo;
    for (int i = 0; i < m_mensagens->GetQuantidade(); ++i) {
        const CQHDadosTipoMensagem& m = m_mensagens->GetRef(i);
        conteudo += GetPrefixoTipoMensagem(m.GetTipoMensagem());
        conteudo += m.GetMensagem();
        conteudo += "\r\n";
    }
    const std::string arquivo = Junta(pasta, nome);
    // A report's temporary: the prefix, the 14 digits of its time, ".txt",
    // then the write's own suffix.
    const std::string inicioNome = "VbPivo_CHECK_";
    auto proprio = [&inicioNome](std::string_view n) {
        // 13 + 14 + 4 = 31 characters, the length of a finished report's name; only longer names
        // qualify, so finished reports are never removed.
        const size_t alvo = inicioNome.size() + 14 + 4;
        return n.size() > alvo &&
               restosgravacao::NomeComDigitos(n.substr(0, alvo), inicioNome, 14, ".txt") &&
               restosgravacao::TemporarioDeGrava(n, n.substr(0, alvo));
    };
    restosgravacao::RemoveAbandonados(pasta, proprio,
                                      m_inicioExecucao != 0 ? m_inicioExecucao
                                                            : restosgravacao::InicioExecucao());
    // Written beside the target and renamed in: a failed write leaves no
    // partial report.
    if (!gravacao::Grava(arquivo, conteudo)) return false;
    *caminho = arquivo;
    return true;
}
