/*
 * Decides whether a password check may run now, from failure counts kept per nickname and address
 * and per nickname alone. Origem reduces a peer text to the address that is counted; Inicia then
 * reserves a check and hands it out as a CVez, whose Aceita or destruction settles the result.
 * When the nickname's own count is exhausted, m_tetos lets the addresses without an entry in
 * m_sucessos through one at a time. Those two maps are shared by all calls and are touched only
 * under m_trava, which each helper takes for itself.
 */
#include "vbnucleo/canal/BloqueioLogin.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "plataforma/Relogio.h"

namespace {

// "%5B" and "%5D" back to brackets: newer gRPC percent-encodes them.
std::string SemCodificacao(std::string_view texto) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Two characters must follow the percent sign; a shorter tail is copied as it stands.
        if (texto[i] == '%' && i + 2 < texto.size()) {
            const std::string_view codigo = texto.substr(i + 1, 2);
            if (codigo == "5B" || codigo == "5b") {
                saida.push_back('[');
                i += 2;
                continue;
            }
            if (codigo == "5D" || codigo == "5d") {
                saida.push_back(']');
                i += 2;
                continue;
            }
        }
        saida.push_back(texto[i]);
    }
    return saida;
}

std::string Ipv6(const std::string& endereco) {
    // A zone ("%eth0", maybe encoded as "%25eth0") names no other host.
    const std::string semZona = endereco.substr(0, endereco.find('%'));
    unsigned char bytes[16];
    // Text that is no IPv6 address is returned whole, zone included, and still serves as a key.
    if (inet_pton(AF_INET6, semZona.c_str(), bytes) != 1) return endereco;
    static const unsigned char kMapeado[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    char texto[INET6_ADDRSTRLEN] = {};
    if (std::memcmp(bytes, kMapeado, sizeof kMapeado) == 0) {
        inet_ntop(AF_INET, bytes + 12, texto, sizeof texto);
        return texto;
    }
    std::memset(bytes + 8, 0, 8);
    inet_ntop(AF_INET6, bytes, texto, sizeof texto);
    return std::string(texto) + "/64";
}

// The count has 32 bits and may wrap, so ages are taken by unsigned subtraction: a time of
// 4294967000 seen at 704 is 1000 old.
uint32_t Agora() { return Relogio::Atual().Ticks(); }

// The nickname key of a "key\naddress" text.
std::string ChaveDe(const std::string& daqui) { return daqui.substr(0, daqui.find('\n')); }

}  // namespace

// Only the address table is given atrasoMs; the slowing of a nickname is done here, through
// m_tetos.
CBloqueioLogin::CBloqueioLogin(const Limites& limites, std::size_t capacidade)
    : m_limites(limites),
      m_capacidade(capacidade),
      m_porOrigem(limites.porOrigem, limites.esperaMs, capacidade, limites.atrasoMs),
      m_porApelido(limites.porApelido, limites.esperaMs, capacidade) {}

std::string CBloqueioLogin::Origem(std::string_view peer) {
    const std::string texto = SemCodificacao(peer);
    if (texto.rfind("ipv4:", 0) == 0) return texto.substr(5, texto.rfind(':') - 5);
    if (texto.rfind("ipv6:[", 0) == 0) {
        const std::size_t fim = texto.find(']');
        if (fim != std::string::npos) return Ipv6(texto.substr(6, fim - 6));
    }
    const std::size_t porta = texto.rfind(':');
    const std::size_t esquema = texto.find(':');
    // A single colon belongs to the scheme, as in "unix:/tmp/canal", so nothing is cut; nor is it
    // when there is no colon.
    return porta != esquema ? texto.substr(0, porta) : texto;
}

CBloqueioLogin::CVez::CVez(CBloqueioLogin* dono, std::string daqui, CTentativasLogin::CVez origem,
                           std::optional<CTentativasLogin::CVez> apelido, bool doTeto)
    : m_dono(dono),
      m_daqui(std::move(daqui)),
      m_origem(std::move(origem)),
      m_apelido(std::move(apelido)),
      m_doTeto(doTeto) {}

CBloqueioLogin::CVez::CVez(CVez&& outra) noexcept
    : m_dono(std::exchange(outra.m_dono, nullptr)),
      m_daqui(std::move(outra.m_daqui)),
      m_origem(std::move(outra.m_origem)),
      m_apelido(std::move(outra.m_apelido)),
      m_doTeto(outra.m_doTeto),
      m_aceita(outra.m_aceita) {}

CBloqueioLogin::CVez::~CVez() {
    // Only a check past the ceiling has an entry in m_tetos to release; without Aceita it ends
    // there as a failure.
    if (m_dono != nullptr && m_doTeto) m_dono->TerminaTeto(m_daqui, m_aceita);
}

void CBloqueioLogin::CVez::Aceita() {
    m_aceita = true;
    m_origem.Aceita();
    // The ceiling of the nickname keeps its count.
    if (m_apelido) m_apelido->Desiste();
    if (m_dono != nullptr) m_dono->AnotaSucesso(m_daqui);
}

std::optional<CBloqueioLogin::CVez> CBloqueioLogin::Inicia(const std::string& apelido,
                                                           const std::string& origem,
                                                           Recusa* recusa) {
    if (recusa != nullptr) *recusa = Recusa{};
    const std::string chave = CTentativasLogin::Chave(apelido);
    // A nickname holds no control character, so the line feed parts the two.
    std::string daqui = chave + '\n' + origem;
    uint32_t espera = 0;
    std::optional<CTentativasLogin::CVez> daOrigem = m_porOrigem.Inicia(daqui, &espera);
    if (!daOrigem) {
        if (recusa != nullptr) recusa->espera = espera;
        return std::nullopt;
    }
    // An empty result does not refuse the check by itself; it only tells TetoAtivo that the
    // ceiling is met. For an address that has succeeded before, TetoAtivo is not even called, and
    // the CVez may then hold no nickname reservation.
    std::optional<CTentativasLogin::CVez> doApelido = m_porApelido.Inicia(chave);
    const uint32_t agora = Agora();
    // An address that logged in with the nickname keeps its own count.
    if (Sucedeu(daqui) || !TetoAtivo(chave, !doApelido, agora))
        return CVez(this, std::move(daqui), std::move(*daOrigem), std::move(doApelido), false);
    // Past the ceiling the other addresses share one check at a time, one
    // per interval; its failure is counted by its address and keeps the
    // slowing.
    if (doApelido) doApelido->Desiste();
    if (!ReservaTeto(chave, agora, &espera)) {
        // The address's reservation was taken first, so it is given back; a refused try must not
        // count as a wrong password.
        daOrigem->Desiste();
        if (recusa != nullptr) recusa->espera = espera;
        return std::nullopt;
    }
    return CVez(this, std::move(daqui), std::move(*daOrigem), std::nullopt, true);
}

bool CBloqueioLogin::TetoAtivo(const std::string& chave, bool atingido, uint32_t agora) {
    std::lock_guard<std::mutex> trava(m_trava);
    auto teto = m_tetos.find(chave);
    // An entry whose check is still running does not lapse, so TerminaTeto can still find it.
    if (teto != m_tetos.end() && !teto->second.emCurso &&
        agora - teto->second.ultimaFalha >= m_limites.esperaMs) {
        m_tetos.erase(teto);
        teto = m_tetos.end();
    }
    if (teto != m_tetos.end()) return true;
    if (!atingido) return false;
    // Only lapsed entries are dropped to make room; a slowing still in force stays.
    if (m_tetos.size() >= m_capacidade) {
        for (auto i = m_tetos.begin(); i != m_tetos.end();) {
            i = !i->second.emCurso && agora - i->second.ultimaFalha >= m_limites.esperaMs
                    ? m_tetos.erase(i)
                    : std::next(i);
        }
    }
    // The failure that met the ceiling was the interval's check.
    Teto novo;
    // With the last check set to now, the first reservation waits a full interval: at 60000 ms, a
    // try made at once is told 60000.
    novo.ultimaFalha = agora;
    novo.ultimaVez = agora;
    novo.usado = true;
    m_tetos.emplace(chave, novo);
    return true;
}

bool CBloqueioLogin::ReservaTeto(const std::string& chave, uint32_t agora, uint32_t* espera) {
    std::lock_guard<std::mutex> trava(m_trava);
    Teto& teto = m_tetos[chave];
    // At least 1, because a wait of 0 in Recusa would read as locked.
    const uint32_t intervalo = std::max<uint32_t>(m_limites.intervaloTetoMs, 1);
    // Nobody knows when the running check will end, so the answer is a whole interval.
    if (teto.emCurso) {
        *espera = intervalo;
        return false;
    }
    const uint32_t passado = agora - teto.ultimaVez;
    // With an interval of 60000, a try 45000 ms after the last check started is told to wait
    // 15000.
    if (teto.usado && passado < intervalo) {
        *espera = intervalo - passado;
        return false;
    }
    teto.usado = true;
    teto.emCurso = true;
    teto.ultimaVez = agora;
    return true;
}

void CBloqueioLogin::TerminaTeto(const std::string& daqui, bool aceita) {
    std::lock_guard<std::mutex> trava(m_trava);
    auto teto = m_tetos.find(ChaveDe(daqui));
    if (teto == m_tetos.end()) return;
    teto->second.emCurso = false;
    // A success leaves ultimaFalha alone, so the slowing neither ends early nor lasts longer.
    if (!aceita) teto->second.ultimaFalha = Agora();
}

bool CBloqueioLogin::Sucedeu(const std::string& daqui) {
    std::lock_guard<std::mutex> trava(m_trava);
    return m_sucessos.count(daqui) != 0;
}

void CBloqueioLogin::AnotaSucesso(const std::string& daqui) {
    std::lock_guard<std::mutex> trava(m_trava);
    const uint32_t agora = Agora();
    // An address already in the map only has its time renewed, so nothing needs to be removed for
    // it.
    if (m_sucessos.size() >= m_capacidade && m_sucessos.count(daqui) == 0) {
        // The oldest success goes.
        auto maisAntigo = m_sucessos.begin();
        for (auto i = m_sucessos.begin(); i != m_sucessos.end(); ++i)
            if (agora - i->second > agora - maisAntigo->second) maisAntigo = i;
        // The address removed here is treated like an unknown one the next time the nickname is
        // past its ceiling.
        m_sucessos.erase(maisAntigo);
    }
    m_sucessos[daqui] = agora;
}
