/*
 * Checks a command line into a Pedido and then runs it: login on the given connection, then the
 * generator that the command table names. LeArgumentos settles the form of the arguments with no
 * server involved, but does not compare the two dates. Executa looks the command up again by its
 * word, as the Pedido carries no pointer to it. LeArgumentos explains a refusal in English through
 * erro, while Executa writes numbered messages to its streams.
 */
#include "vbarquivofiscal/logica/ArquivoFiscal.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosUsuario.h"

namespace {

// The session number stays 0 in each use, before and after login; only the user changes, from 0 to
// the login's pointer.
CQHDadosInicializa Dados(const std::string& empresa, uint32_t usuario) {
    CQHDadosInicializa d;
    d.SetEmpresa(empresa);
    d.SetUsuario(usuario);
    d.SetNumeroSessao(0);
    return d;
}

// dd/mm/aaaa as yyyymmdd; 0 when it is no date of the calendar.
uint32_t LeData(const std::string& texto) {
    unsigned dia = 0, mes = 0, ano = 0;
    char resto = 0;
    // The %c catches text after the year: 5/01/2026x has ten characters but converts four fields,
    // so it is refused.
    if (texto.size() != 10 ||
        std::sscanf(texto.c_str(), "%2u/%2u/%4u%c", &dia, &mes, &ano, &resto) != 3) {
        return 0;
    }
    static const unsigned kDias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDias, whose February has 29 days; the leap-year test
    // below then takes out 29/02/2026.
    if (ano < 1900 || mes < 1 || mes > 12 || dia < 1 || dia > kDias[mes - 1]) return 0;
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    if (mes == 2 && dia == 29 && !bissexto) return 0;
    return ano * 10000 + mes * 100 + dia;
}

std::string Mensagem(uint32_t numero) {
    bool erro = false;
    return LeMensagem(static_cast<int32_t>(numero), erro);
}

void Apaga(std::string& texto) { std::fill(texto.begin(), texto.end(), '\0'); }

}  // namespace

const CArquivoFiscal::Comando* CArquivoFiscal::Procura(const std::string& nome) {
    for (const Comando& c : Comandos())
        if (nome == c.nome) return &c;
    return nullptr;
}

bool CArquivoFiscal::LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                                  std::string* erro) {
    *pedido = Pedido{};
    const Comando* comando = argumentos.empty() ? nullptr : Procura(argumentos[0]);
    if (comando == nullptr) {
        std::string nomes;
        for (const Comando& c : Comandos())
            nomes += (nomes.empty() ? "" : "|") + std::string(c.nome);
        *erro = "the first argument is the file: " + nomes;
        return false;
    }
    pedido->comando = comando->nome;
    // This one list is both what is accepted and what is required, so an option added here becomes
    // mandatory for its commands.
    std::vector<std::string> nomes = {"--empresa", "--usuario", "--filial", "--de", "--ate"};
    if (comando->perfilFinalidade) nomes.insert(nomes.end(), {"--perfil", "--finalidade"});
    std::map<std::string, std::string> valores;
    for (size_t i = 1; i < argumentos.size(); i += 2) {
        const std::string& nome = argumentos[i];
        if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) {
            *erro = "unknown argument " + nome + " for " + comando->nome;
            return false;
        }
        if (i + 1 >= argumentos.size()) {
            *erro = nome + " needs a value";
            return false;
        }
        // emplace leaves an existing key alone and reports false, which is how a repeated name is
        // caught.
        if (!valores.emplace(nome, argumentos[i + 1]).second) {
            *erro = nome + " given twice";
            return false;
        }
    }
    // Past this loop each name has a value, so the lookups by [] below do not create empty
    // entries.
    for (const std::string& nome : nomes) {
        if (valores.count(nome) == 0) {
            *erro = nome + " is missing";
            return false;
        }
    }
    pedido->empresa = valores["--empresa"];
    // The company code becomes part of a path.
    if (!CodigoEmpresaValido(pedido->empresa)) {
        *erro = "--empresa must be 1 to 23 letters, digits, _ or -";
        return false;
    }
    pedido->usuario = valores["--usuario"];
    const std::string& filial = valores["--filial"];
    // Nine digits at most keep stoul from throwing and the number, up to 999999999, within
    // uint32_t; 000 is refused as zero.
    if (filial.empty() || filial.size() > 9 ||
        filial.find_first_not_of("0123456789") != std::string::npos || std::stoul(filial) == 0) {
        *erro = "--filial must be a branch number";
        return false;
    }
    pedido->filial = static_cast<uint32_t>(std::stoul(filial));
    pedido->inicio = LeData(valores["--de"]);
    pedido->fim = LeData(valores["--ate"]);
    if (pedido->inicio == 0 || pedido->fim == 0) {
        *erro = "--de and --ate must be dates as dd/mm/aaaa";
        return false;
    }
    // Commands without the two options stop here, with perfil and finalidade still 0 from the
    // reset.
    if (!comando->perfilFinalidade) return true;
    const std::string& perfil = valores["--perfil"];
    if (perfil != "A" && perfil != "B") {
        *erro = "--perfil must be A or B";
        return false;
    }
    pedido->perfil = static_cast<uint8_t>(perfil[0]);
    const std::string& finalidade = valores["--finalidade"];
    if (finalidade != "0" && finalidade != "1") {
        *erro = "--finalidade must be 0 or 1";
        return false;
    }
    pedido->finalidade = static_cast<uint8_t>(finalidade[0] - '0');
    return true;
}

int CArquivoFiscal::Executa(const Pedido& pedido, std::string senha, CQHBufferDados* conexao,
                            std::FILE* saida, std::FILE* erro) {
    const Comando* comando = Procura(pedido.comando);
    CQHDadosUsuario usuario;
    usuario.SetApelido(pedido.usuario);
    usuario.SetSenha(senha);
    Apaga(senha);
    if (comando == nullptr) {
        usuario.LimparSenha();
        std::fprintf(erro, "%s\n", Mensagem(384).c_str());
        return kFalha;
    }
    // The user's pointer is known only after login, so the connection is first initialised with
    // user 0 and again below with the pointer. A failed first step skips the login and gives the
    // same message 12.
    long status = conexao->Inicializa(Dados(pedido.empresa, 0), false);
    if (status >= 0) status = conexao->FazLogin(Dados(pedido.empresa, 0), &usuario);
    usuario.LimparSenha();
    if (status < 0 || usuario.GetPonteiroUsuario() == 0) {
        std::fprintf(erro, "%s\n", Mensagem(12).c_str());
        return kFalha;
    }
    if (conexao->Inicializa(Dados(pedido.empresa, usuario.GetPonteiroUsuario()), false) < 0) {
        std::fprintf(erro, "%s\n", Mensagem(384).c_str());
        return kFalha;
    }
    const ResultadoArquivoFiscal r =
        comando->gera(conexao, pedido.empresa, usuario.GetPonteiroUsuario(), pedido);
    if (r.ok) {
        std::fprintf(saida, "%s\n", r.nome.c_str());
        return kGerado;
    }
    std::string texto = Mensagem(r.mensagem);
    // A cause equal to the message is not said twice: 384 with cause 384 prints one text, then the
    // motivo if there is one.
    if (r.causa != 0 && r.causa != r.mensagem) texto += " " + Mensagem(r.causa);
    if (!r.motivo.empty()) texto += " " + r.motivo;
    std::fprintf(erro, "%s\n", texto.c_str());
    return kFalha;
}
