/*
 * Limits password checks per key by handing out a reservation, CVez, before each check and
 * settling it afterwards. Inicia drops lapsed entries, judges the key and counts the check in
 * emCurso; the CVez then ends in Termina through its destructor, or in Solta through Desiste. The
 * map holds the counts and the list the eviction order, each entry keeping the iterator of its own
 * list node, so both change together under m_trava. A CVez points to its table without owning it,
 * so the table has to outlive it.
 */
#include "vbnucleo/canal/TentativasLogin.h"

#include <algorithm>
#include <utility>

#include "plataforma/Relogio.h"

namespace {

// Bytes no user name holds: controls, and the codes Windows-1252 leaves
// undefined.
bool ByteDeNome(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

uint32_t Agora() { return Relogio::Atual().Ticks(); }

}  // namespace

std::optional<std::string> CTentativasLogin::Normaliza(std::string_view apelido) {
    if (apelido.empty() || apelido.size() > kTamanhoApelido) return std::nullopt;
    for (char c : apelido)
        if (!ByteDeNome(static_cast<unsigned char>(c))) return std::nullopt;
    return std::string(apelido);
}

std::string CTentativasLogin::Chave(std::string_view apelido) {
    std::string chave(apelido);
    // Folding by range leaves bytes above 0x7F alone whatever the locale.
    for (char& c : chave)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return chave;
}

// A limit or capacity of 0 is raised to 1, since otherwise no check could be reserved within it.
CTentativasLogin::CTentativasLogin(uint32_t limite, uint32_t esperaMs, std::size_t capacidade,
                                   uint32_t atrasoMs)
    : m_limite(std::max<uint32_t>(limite, 1)),
      m_esperaMs(esperaMs),
      m_capacidade(std::max<std::size_t>(capacidade, 1)),
      m_atrasoMs(atrasoMs) {}

CTentativasLogin::CVez::CVez(CTentativasLogin* tabela, std::string chave)
    : m_tabela(tabela), m_chave(std::move(chave)) {}

// Emptying the source leaves one CVez to settle the place. Inicia relies on it too: its temporary
// is destroyed while m_trava is still held, and a call to Termina from there would lock the mutex
// twice.
CTentativasLogin::CVez::CVez(CVez&& outra) noexcept
    : m_tabela(std::exchange(outra.m_tabela, nullptr)),
      m_chave(std::move(outra.m_chave)),
      m_aceita(outra.m_aceita) {}

CTentativasLogin::CVez::~CVez() {
    if (m_tabela != nullptr) m_tabela->Termina(m_chave, m_aceita);
}

void CTentativasLogin::CVez::Aceita() { m_aceita = true; }

// Clearing m_tabela keeps the destructor from settling the place again, and makes a second call do
// nothing.
void CTentativasLogin::CVez::Desiste() {
    if (m_tabela != nullptr) std::exchange(m_tabela, nullptr)->Solta(m_chave);
}

uint32_t CTentativasLogin::Atraso(uint32_t falhas) const {
    if (m_atrasoMs == 0 || falhas < 2) return 0;
    // With m_atrasoMs 1000, two failures give 1000, three 2000 and four 4000, up to m_esperaMs.
    // The 64-bit value and the shift capped at 31 keep a long run of failures from overflowing.
    const uint64_t atraso = static_cast<uint64_t>(m_atrasoMs) << std::min<uint32_t>(falhas - 2, 31);
    return static_cast<uint32_t>(std::min<uint64_t>(atraso, m_esperaMs));
}

std::size_t CTentativasLogin::Quantidade() const {
    std::lock_guard<std::mutex> trava(m_trava);
    return m_entradas.size();
}

bool CTentativasLogin::Expira(Mapa::iterator entrada, uint32_t agora) {
    Entrada& e = entrada->second;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ticks.
    if (e.emCurso != 0 || agora - e.ultimaFalha < m_esperaMs) return false;
    Remove(entrada);
    return true;
}

void CTentativasLogin::Remove(Mapa::iterator entrada) {
    // The list node goes first, because its iterator is stored in the map entry erased next.
    m_ordem.erase(entrada->second.ordem);
    m_entradas.erase(entrada);
}

void CTentativasLogin::DescartaVencidas(uint32_t agora) {
    // The order is that of the last failures, so lapsed entries lead.
    while (!m_ordem.empty() && Expira(m_entradas.find(m_ordem.front()), agora)) {
    }
}

bool CTentativasLogin::AbreEspaco() {
    // Two passes from the oldest entry, unlocked ones first. Returning right after Remove matters,
    // as it has invalidated both chave and the loop's place in the list.
    for (bool bloqueadas : {false, true}) {
        for (const std::string& chave : m_ordem) {
            auto entrada = m_entradas.find(chave);
            if (entrada->second.emCurso == 0 && entrada->second.bloqueado == bloqueadas) {
                Remove(entrada);
                return true;
            }
        }
    }
    return false;
}

uint32_t CTentativasLogin::Falhas(const std::string& chave) const {
    std::lock_guard<std::mutex> trava(m_trava);
    auto entrada = m_entradas.find(chave);
    if (entrada == m_entradas.end() || Agora() - entrada->second.ultimaFalha >= m_esperaMs)
        return 0;
    return entrada->second.falhas;
}

std::optional<CTentativasLogin::CVez> CTentativasLogin::Inicia(const std::string& chave,
                                                               uint32_t* espera) {
    std::lock_guard<std::mutex> trava(m_trava);
    const uint32_t agora = Agora();
    if (espera != nullptr) *espera = 0;
    DescartaVencidas(agora);
    auto entrada = m_entradas.find(chave);
    if (entrada != m_entradas.end()) {
        Entrada& e = entrada->second;
        const bool passou = agora - e.ultimaFalha >= m_esperaMs;
        if (e.bloqueado && !passou) return std::nullopt;
        // A lock that has passed, or failures older than a cool-off, count
        // no more.
        if (passou) {
            e.bloqueado = false;
            e.falhas = 0;
        }
        // Keeps falhas plus emCurso from ever exceeding the limit: with a limit of 5, three
        // failures and two checks under way refuse a sixth.
        if (e.falhas + e.emCurso >= m_limite) return std::nullopt;
        // A slowed key waits it out, one check at a time, so that checks
        // sent at once do not dodge it.
        if (const uint32_t atraso = Atraso(e.falhas);
            atraso != 0 && (e.emCurso != 0 || agora - e.ultimaFalha < atraso)) {
            // One under way counts as the whole slowing still ahead.
            const uint32_t passado = e.emCurso != 0 ? 0 : agora - e.ultimaFalha;
            // With a slowing of 2000, a call 500 after the last failure is told 1500, and one made
            // during a check the full 2000.
            if (espera != nullptr) *espera = atraso - passado;
            return std::nullopt;
        }
        ++e.emCurso;
        return CVez(this, chave);
    }
    if (m_entradas.size() >= m_capacidade && !AbreEspaco()) return std::nullopt;
    Entrada e;
    e.emCurso = 1;
    // No failure yet, but the time dates the entry, so that it lapses and sorts in m_ordem like
    // the others.
    e.ultimaFalha = agora;
    e.ordem = m_ordem.insert(m_ordem.end(), chave);
    m_entradas.emplace(chave, e);
    return CVez(this, chave);
}

void CTentativasLogin::Solta(const std::string& chave) {
    std::lock_guard<std::mutex> trava(m_trava);
    auto entrada = m_entradas.find(chave);
    if (entrada == m_entradas.end()) return;
    Entrada& e = entrada->second;
    --e.emCurso;
    // An entry made for this check alone leaves with it.
    if (e.emCurso == 0 && e.falhas == 0 && !e.bloqueado) Remove(entrada);
}

void CTentativasLogin::Termina(const std::string& chave, bool aceita) {
    std::lock_guard<std::mutex> trava(m_trava);
    auto entrada = m_entradas.find(chave);
    // Never evicted while a check is under way.
    if (entrada == m_entradas.end()) return;
    Entrada& e = entrada->second;
    --e.emCurso;
    if (aceita) {
        if (e.emCurso == 0) {
            Remove(entrada);
        } else {
            e.falhas = 0;
            e.bloqueado = false;
        }
        return;
    }
    e.ultimaFalha = Agora();
    // Splicing moves the node without invalidating e.ordem, and keeps the list sorted by
    // ultimaFalha.
    m_ordem.splice(m_ordem.end(), m_ordem, e.ordem);
    if (++e.falhas >= m_limite) e.bloqueado = true;
}
