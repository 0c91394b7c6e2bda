/*
 * Turns a report file handed over by another program into something to show, print or save.
 * NomeArquivo checks the command line, LocalizaArquivo finds the named file under the temporary
 * folder, and Interpreta splits its tab-separated lines into a Listagem. RelatorioPDF and
 * TextoSalvo both start from Formata's text, the first breaking it to the page width, the second
 * converting it to UTF-8. Text stays one byte a character until ParaUtf8, because Formata pads and
 * cuts its columns by byte count.
 */
#include "simuladores/listagens/Listagem.h"

#include <algorithm>

#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/PaginaPDF.h"

namespace listagens {

namespace {

// "/" is not among the accepted characters and ".." is refused, so the name LocalizaArquivo
// appends to a folder cannot lead out of it.
bool NomeSimples(const std::string& nome) {
    if (nome.empty() || nome.size() > 64 || nome.find("..") != std::string::npos) return false;
    return std::all_of(nome.begin(), nome.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '-';
    });
}

// Empty parts are kept, so a field's position still tells its column: "a", two tabs and "b" give
// three parts. Even an empty text gives one part, which lets callers use the first or last part
// unchecked.
std::vector<std::string> Divide(const std::string& linha, char separador) {
    std::vector<std::string> partes;
    size_t inicio = 0;
    for (;;) {
        const size_t fim = linha.find(separador, inicio);
        partes.push_back(linha.substr(inicio, fim - inicio));
        if (fim == std::string::npos) return partes;
        inicio = fim + 1;
    }
}

// "code/kind/width"; what does not read stays 0 (kind 1).
ColunaArquivo LeColuna(const std::string& texto) {
    ColunaArquivo coluna;
    const std::vector<std::string> partes = Divide(texto, '/');
    auto numero = [](const std::string& p) {
        unsigned long n = 0;
        for (char c : p) {
            // One character that is no digit voids the whole number: "12a" reads as 0, not 12.
            if (c < '0' || c > '9' || n > 0xFFFF) return 0ul;
            n = n * 10 + static_cast<unsigned long>(c - '0');
        }
        return n;
    };
    if (partes.size() > 0) coluna.codigo = static_cast<uint16_t>(numero(partes[0]));
    if (partes.size() > 1 && numero(partes[1]) != 0) coluna.tipo = static_cast<int>(numero(partes[1]));
    if (partes.size() > 2) coluna.largura = static_cast<int>(numero(partes[2]));
    return coluna;
}

}  // namespace

std::string NomeArquivo(const std::vector<std::string>& argumentos, std::string* erro) {
    std::string nome;
    int vezes = 0;
    for (size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "-TI" || a == "-TV") continue;
        if (a.rfind("-E", 0) == 0) {
            nome = a.substr(2);
            ++vezes;
            continue;
        }
        *erro = "argumento desconhecido: " + a;
        return {};
    }
    // Counting the uses refuses a second -E instead of letting the last one win. A bare "-E"
    // passes here and fails as an empty name below.
    if (vezes != 1) {
        *erro = "informe uma vez o arquivo do relatório com -E<nome>";
        return {};
    }
    if (!NomeSimples(nome)) {
        *erro = "o arquivo do relatório deve ser um nome simples, sem pasta: " + nome;
        return {};
    }
    return nome;
}

// The folder must end in "/", since entries are joined straight onto it. An empty result means an
// unreadable folder, no match or more than one.
std::string LocalizaArquivo(const std::string& pastaTemporaria, const std::string& nome) {
    std::vector<std::string> entradas;
    if (!sistemaarquivos::ListaPasta(pastaTemporaria, &entradas)) return {};
    std::string achado;
    for (const std::string& e : entradas) {
        if (e.rfind("emp-", 0) != 0) continue;
        const std::string caminho = pastaTemporaria + e + "/" + nome;
        if (!sistemaarquivos::ArquivoComumSemLink(caminho)) continue;
        if (!achado.empty()) return {};  // two companies: not ours to choose
        achado = caminho;
    }
    return achado;
}

bool Interpreta(const std::string& conteudo, Listagem* listagem, std::string* erro) {
    *listagem = Listagem();
    std::vector<std::string> linhas = Divide(conteudo, '\n');
    // The part after the closing line feed is no line and would raise the count by one.
    if (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
    // Header and column lines are counted too, not just the records.
    listagem->quantidadeLinhas = linhas.size();
    for (size_t i = 0; i < linhas.size(); ++i) {
        std::string linha = linhas[i];
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        std::vector<std::string> campos = Divide(linha, '\t');
        if (i == 0) {
            if (campos.size() < 3 || campos[0] != "RELATORIO") {
                *erro = "o arquivo não começa pela linha RELATORIO";
                return false;
            }
            listagem->codigo = campos[1];
            listagem->razaoSocial = campos[2];
            continue;
        }
        if (campos[0] == "COLUNAS" || campos[0] == "COLUNAS-SUBORDINADAS") {
            auto& colunas =
                campos[0] == "COLUNAS" ? listagem->colunas : listagem->colunasSubordinadas;
            // A repeated description line replaces the earlier one.
            colunas.clear();
            for (size_t c = 1; c < campos.size(); ++c) colunas.push_back(LeColuna(campos[c]));
            continue;
        }
        if (campos[0] != "L" && campos[0] != "S") continue;
        // One flag goes in for each line stored below; Formata reads both lists by the same index.
        listagem->subordinadas.push_back(campos[0] == "S");
        // Without its tag, field 0 lines up with the first column described: under "101/1/8", "L",
        // tab, "1001" puts 1001 in column 101.
        campos.erase(campos.begin());
        listagem->linhas.push_back(std::move(campos));
    }
    return true;
}

std::string ParaUtf8(const std::string& texto) {
    // Code points of 0x80-0x9F; 0 where Windows-1252 has none.
    static const char16_t k80[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string r;
    for (unsigned char c : texto) {
        // From 0xA0 up, a Windows-1252 byte equals its code point; only 0x80-0x9F needs the table.
        char32_t p = c < 0x80 ? c : c < 0xA0 ? k80[c - 0x80] : c;
        if (p == 0) p = '?';
        if (p < 0x80) {
            r += static_cast<char>(p);
        } else if (p < 0x800) {
            // 0xE7 becomes C3 A7.
            r += static_cast<char>(0xC0 | (p >> 6));
            r += static_cast<char>(0x80 | (p & 0x3F));
        } else {
            // 0x80 maps to 0x20AC and becomes E2 82 AC. No table entry needs a fourth byte.
            r += static_cast<char>(0xE0 | (p >> 12));
            r += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (p & 0x3F));
        }
    }
    return r;
}

std::vector<std::string> QuebraLinhas(const std::string& texto, size_t largura) {
    std::vector<std::string> linhas;
    for (std::string linha : Divide(texto, '\n')) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        for (std::string& parte : velmo_erp::QuebraLinha(linha, largura))
            linhas.push_back(std::move(parte));
    }
    if (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
    return linhas;
}

std::string RelatorioPDF(const Listagem& listagem) {
    return velmo_erp::DocumentoPDF(QuebraLinhas(Formata(listagem), velmo_erp::kColunasDocumentoPDF));
}

std::string CaminhoPDF(const std::string& caminhoRelatorio) {
    const size_t barra = caminhoRelatorio.rfind('/');
    const size_t ponto = caminhoRelatorio.rfind('.');
    // A dot counts only after the last "/": "emp-1.2/CFE" becomes "emp-1.2/CFE.pdf", its folder
    // untouched.
    if (ponto != std::string::npos && (barra == std::string::npos || ponto > barra))
        return caminhoRelatorio.substr(0, ponto) + ".pdf";
    return caminhoRelatorio + ".pdf";
}

std::string TextoSalvo(const Listagem& listagem) {
    std::vector<std::string> linhas = Divide(ParaUtf8(Formata(listagem)), '\n');
    linhas.pop_back();  // after the last line's end
    std::string texto;
    for (const std::string& linha : linhas) texto += linha + "\r\n";
    return texto;
}

bool RegistraExecucao(const std::string& pastaConfiguracao,
                      const std::vector<std::string>& argumentos, const std::string& caminho,
                      size_t quantidadeLinhas) {
    // Gives a line such as "-TI -ECFEK3Z1.tmp | /tmp/emp-1/CFEK3Z1.tmp | 243", the program's own
    // name left out.
    std::string linha;
    for (size_t i = 1; i < argumentos.size(); ++i) linha += (i > 1 ? " " : "") + argumentos[i];
    linha += " | " + caminho + " | " + std::to_string(quantidadeLinhas) + "\n";
    return sistemaarquivos::Acrescenta(pastaConfiguracao + "/listagens.log", linha, 0600, false);
}

}  // namespace listagens
