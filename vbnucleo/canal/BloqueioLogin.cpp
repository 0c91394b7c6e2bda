#include "vbnucleo/canal/BloqueioLogin.h"

#include <arpa/inet.h>

#include <cstring>
#include <utility>

namespace {

// "%5B" and "%5D" back to brackets: newer gRPC percent-encodes them.
std::string SemCodificacao(std::string_view texto) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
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

}  // namespace

CBloqueioLogin::CBloqueioLogin(const Limites& limites, std::size_t capacidade)
    : m_porOrigem(limites.porOrigem, limites.esperaMs, capacidade, limites.atrasoMs),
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
    return porta != esquema ? texto.substr(0, porta) : texto;
}

void CBloqueioLogin::CVez::Aceita() {
    m_origem.Aceita();
    // The ceiling of the nickname keeps its count.
    if (m_apelido) m_apelido->Desiste();
}

std::optional<CBloqueioLogin::CVez> CBloqueioLogin::Inicia(const std::string& apelido,
                                                           const std::string& origem,
                                                           Recusa* recusa) {
    if (recusa != nullptr) *recusa = Recusa{};
    const std::string chave = CTentativasLogin::Chave(apelido);
    // A nickname holds no control character, so the line feed parts the two.
    const std::string daqui = chave + '\n' + origem;
    uint32_t espera = 0;
    std::optional<CTentativasLogin::CVez> daOrigem = m_porOrigem.Inicia(daqui, &espera);
    if (!daOrigem) {
        if (recusa != nullptr) recusa->espera = espera;
        return std::nullopt;
    }
    std::optional<CTentativasLogin::CVez> doApelido = m_porApelido.Inicia(chave);
    // Past the ceiling only an address that never failed this nickname
    // goes on; its own failures are counted by its address.
    if (!doApelido && m_porOrigem.Falhas(daqui) != 0) {
        daOrigem->Desiste();
        return std::nullopt;
    }
    return CVez(std::move(*daOrigem), std::move(doApelido));
}
