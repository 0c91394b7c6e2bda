/*
 * Keeps the open sessions in one process-wide map and uses it to admit calls. Sessoes::Abre hands
 * the caller a number and a tag; Chamada looks them up, then opens the base, and reports either
 * failure through Falha. Lookups return copies, so a session closed meanwhile does not affect a
 * call in progress.
 */
#include "simuladores/erp/SessaoVelmo.h"

#include <cstring>
#include <map>
#include <mutex>
#include <random>

namespace velmo_erp {

namespace {

// Guards both the map and the counter below.
std::mutex g_mutex;
std::map<uint32_t, Sessao> g_sessoes;
uint32_t g_proximo = 0;

// A tag nobody can guess from the session number; 0 is never used.
std::optional<uint32_t> NovaTag() {
    // random_device may throw; that counts as no tag, like four zeros in a row.
    try {
        std::random_device fonte;
        for (int tentativa = 0; tentativa < 4; ++tentativa) {
            const uint32_t tag = fonte();
            if (tag != 0) return tag;
        }
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

bool Sessoes::Abre(uint32_t* bloco, int64_t empresaId, uint32_t usuario) {
    const auto tag = NovaTag();
    if (!tag) return false;
    std::lock_guard<std::mutex> trava(g_mutex);
    // Skips 0 when the counter wraps.
    if (++g_proximo == 0) ++g_proximo;
    g_sessoes[g_proximo] = Sessao{g_proximo, *tag, empresaId, usuario};
    bloco[0] = g_proximo;
    bloco[1] = *tag;
    return true;
}

std::optional<Sessao> Sessoes::Busca(const uint32_t* bloco) {
    if (bloco == nullptr) return std::nullopt;
    std::lock_guard<std::mutex> trava(g_mutex);
    auto it = g_sessoes.find(bloco[0]);
    if (it == g_sessoes.end() || it->second.tag != bloco[1]) return std::nullopt;
    return it->second;
}

std::optional<Sessao> Sessoes::BuscaPorTag(const uint32_t* tag) {
    if (tag == nullptr || *tag == 0) return std::nullopt;
    std::lock_guard<std::mutex> trava(g_mutex);
    // Scans in number order, as the map is not keyed by tag.
    for (const auto& [numero, sessao] : g_sessoes) {
        if (sessao.tag == *tag) return sessao;
    }
    return std::nullopt;
}

void Sessoes::Fecha(const uint32_t* bloco) {
    if (bloco == nullptr) return;
    std::lock_guard<std::mutex> trava(g_mutex);
    auto it = g_sessoes.find(bloco[0]);
    // A wrong tag leaves the session open.
    if (it != g_sessoes.end() && it->second.tag == bloco[1]) g_sessoes.erase(it);
}

int32_t Falha(REG_VQQH_ERRO* erro, Erro codigo) {
    if (erro == nullptr) return 0;
    // Releases the previous text, so a record can be reused; Texto must therefore be initialised.
    VQQH_Libera(erro->Texto);
    const char* texto = TextoErro(codigo);
    const std::size_t tamanho = std::strlen(texto) + 1;
    erro->Resultado = ResultadoErro(codigo);
    erro->Codigo = codigo;
    erro->CodigoServidor = 0;
    erro->NumeroCampo = 0;
    erro->Tipo = 2;
    erro->Texto = static_cast<char*>(VQQH_Aloca(tamanho));
    std::memcpy(erro->Texto, texto, tamanho);
    erro->TamanhoTexto = static_cast<uint32_t>(tamanho);
    return 0;
}

Chamada::Chamada(const uint32_t* sessao, REG_VQQH_ERRO* erro, Tipo tipo) : m_erro(erro) {
    if (tipo != Tipo::SemSessao) {
        // sessao points at one word for Tag, two otherwise.
        auto achada = tipo == Tipo::Tag ? Sessoes::BuscaPorTag(sessao) : Sessoes::Busca(sessao);
        if (!achada) {
            Falha(ERRO_SESSAO);
            return;
        }
        m_sessao = *achada;
    }
    const Erro aberta = m_base.Abre();
    if (aberta != ERRO_NENHUM) {
        Falha(aberta);
        return;
    }
    m_ok = true;
}

}  // namespace velmo_erp
