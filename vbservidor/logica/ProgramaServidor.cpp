/*
 * Parses the command line, revokes a till's credential, and brings the channel server up and down.
 * LeArgumentos fills an Opcoes that Revoga or Inicia then consumes. Inicia makes m_servidor only
 * after the certificate and the private key have both been read, so Porta and Encerra test it for
 * null. Revoga and Inicia each open the credential store over the same default file.
 */
#include "vbservidor/logica/ProgramaServidor.h"

#include <cstring>
#include <utility>

#include "plataforma/SistemaArquivos.h"
#include "vbservidor/logica/CredenciaisCaixa.h"

bool CProgramaServidor::LeArgumentos(const std::vector<std::string>& argumentos, Opcoes* opcoes,
                                     std::string* erro) {
    // An option takes its values by advancing i inside the body. One with too few values left
    // fails its bounds test and ends in the unknown argument branch, as a lone "--porta" does.
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] == "--porta" && i + 1 < argumentos.size()) {
            const std::string& valor = argumentos[++i];
            // The limit of five characters and the digits test come before std::stoul, so it
            // cannot throw. "-1" falls at the digits test; "65536" passes both and is refused by
            // the range.
            if (valor.empty() || valor.size() > 5 ||
                valor.find_first_not_of("0123456789") != std::string::npos ||
                std::stoul(valor) > 65535) {
                *erro = "invalid port: " + valor;
                return false;
            }
            opcoes->porta = static_cast<uint32_t>(std::stoul(valor));
        } else if (argumentos[i] == "--revoga" && i + 2 < argumentos.size()) {
            opcoes->revogaEmpresa = argumentos[++i];
            opcoes->revogaSerie = argumentos[++i];
            // The options are already filled when this check fails, so a caller must not use them
            // after a false.
            if (!CCredenciaisCaixa::EmpresaValida(opcoes->revogaEmpresa) ||
                !CCredenciaisCaixa::SerieValida(opcoes->revogaSerie)) {
                *erro = "invalid company or serial";
                return false;
            }
        } else {
            *erro = "unknown argument: " + argumentos[i];
            return false;
        }
    }
    return true;
}

bool CProgramaServidor::Revoga(const Opcoes& opcoes, std::string* motivo) {
    CCredenciaisCaixa credenciais(CCredenciaisCaixa::ArquivoPadrao());
    if (credenciais.Revoga(opcoes.revogaEmpresa, opcoes.revogaSerie)) return true;
    *motivo = "no live credential of " + opcoes.revogaEmpresa + " " + opcoes.revogaSerie;
    return false;
}

bool CProgramaServidor::Inicia(const Opcoes& opcoes, CServidorCanal::FabricaBackEnd fabrica,
                               std::string* motivo) {
    ConfiguracaoCanal configuracao = ConfiguracaoCanal::Le();
    // The optional tells "--porta 0", which overrides the configured port with 0, from no option
    // at all, which keeps it.
    if (opcoes.porta) configuracao.porta = *opcoes.porta;
    std::string certificado;
    if (!sistemaarquivos::LeArquivoInteiro(configuracao.arquivoCertificado, &certificado,
                                           1u << 20)) {
        *motivo = "cannot read the certificate " + configuracao.arquivoCertificado;
        return false;
    }
    std::vector<uint8_t> chave;
    int erro = 0;
    using sistemaarquivos::FalhaSegredo;
    switch (sistemaarquivos::LeSegredo(configuracao.arquivoChave, 1u << 16, &chave, &erro)) {
        case FalhaSegredo::nenhuma:
            break;
        case FalhaSegredo::acessivelOutros:
            *motivo = "the private key must be readable by its owner only (mode 0600): " +
                      configuracao.arquivoChave;
            return false;
        default:
            *motivo = "cannot read the private key " + configuracao.arquivoChave;
            return false;
    }
    std::string chavePem(chave.begin(), chave.end());
    // The PEM copy moves on to the server; this buffer is overwritten once it has been copied.
    std::memset(chave.data(), 0, chave.size());
    m_servidor = std::make_unique<CServidorCanal>(configuracao, std::move(certificado),
                                                  std::move(chavePem), std::move(fabrica));
    // The credential store is set before the server starts. If the start fails, m_servidor stays
    // set.
    m_servidor->DefineCredenciais(
        std::make_shared<CCredenciaisCaixa>(CCredenciaisCaixa::ArquivoPadrao()));
    return m_servidor->Inicia(motivo);
}

int CProgramaServidor::Porta() const { return m_servidor ? m_servidor->Porta() : 0; }

void CProgramaServidor::Encerra() {
    if (m_servidor) m_servidor->Encerra();
}
