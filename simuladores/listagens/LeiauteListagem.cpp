// The report laid out as a person reads it (Formata of Listagem.h): a table
// of the main records with their subordinate records indented under them,
// under the ERP's column titles, and the totals of the value columns.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simuladores/listagens/CamposListagem.h"
#include "simuladores/listagens/Listagem.h"

namespace listagens {

namespace {

// A long text is cut: a column wider than this would push the amounts off
// the screen and the page.
constexpr size_t kLarguraMaxima = 40;
constexpr const char* kRecuo = "    ";
constexpr const char* kEntreColunas = "  ";

struct Coluna {
    uint16_t codigo = 0;
    size_t posicaoPrincipal = SIZE_MAX;     // in the main lines' fields
    size_t posicaoSubordinada = SIZE_MAX;   // in the subordinate lines' fields
    std::string titulo;
    TipoColuna tipo = TipoColuna::Texto;
    int casas = -1;
    size_t largura = 0;
};

struct Registro {
    std::vector<std::string> principal;
    std::vector<std::vector<std::string>> subordinados;
    bool cancelado = false;
    std::vector<bool> subordinadoCancelado;
};

std::string Corta(const std::string& texto) {
    if (texto.size() <= kLarguraMaxima) return texto;
    std::string cortado = texto.substr(0, kLarguraMaxima - 1);
    while (!cortado.empty() && cortado.back() == ' ') cortado.pop_back();
    return cortado + "~";
}

std::string Campo(const std::vector<std::string>& campos, size_t posicao) {
    return posicao < campos.size() ? Corta(campos[posicao]) : std::string();
}

// "-1.234,5678" as an integer of `casas` decimals; nothing when it is no
// amount.
std::optional<int64_t> Valor(const std::string& texto, int* casas) {
    std::string digitos;
    int decimais = -1;
    bool negativo = false;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '-' && i == 0) {
            negativo = true;
        } else if (c == '.' && decimais < 0) {
            continue;
        } else if (c == ',' && decimais < 0) {
            decimais = 0;
        } else if (c >= '0' && c <= '9') {
            digitos += c;
            if (decimais >= 0) ++decimais;
        } else {
            return std::nullopt;
        }
    }
    if (digitos.empty() || digitos.size() > 17) return std::nullopt;
    *casas = std::max(decimais, 0);
    const int64_t v = std::stoll(digitos);
    return negativo ? -v : v;
}

int64_t Potencia10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The sum with "." between thousands and "," before its decimals.
std::string TextoValor(int64_t valor, int casas) {
    const bool negativo = valor < 0;
    std::string digitos = std::to_string(negativo ? -valor : valor);
    if (digitos.size() <= static_cast<size_t>(casas))
        digitos.insert(0, static_cast<size_t>(casas) + 1 - digitos.size(), '0');
    const size_t inteiros = digitos.size() - static_cast<size_t>(casas);
    std::string texto;
    for (size_t i = 0; i < inteiros; ++i) {
        if (i > 0 && (inteiros - i) % 3 == 0) texto += '.';
        texto += digitos[i];
    }
    if (casas > 0) texto += "," + digitos.substr(inteiros);
    return (negativo ? "-" : "") + texto;
}

// The sum of a value column over the rows; empty when no row holds an amount.
std::string Soma(const std::vector<const std::vector<std::string>*>& linhas, size_t coluna) {
    int64_t total = 0;
    int casasTotal = -1;
    for (const auto* linha : linhas) {
        int casas = 0;
        const std::optional<int64_t> v = Valor((*linha)[coluna], &casas);
        if (!v) continue;
        if (casas > casasTotal) {
            if (casasTotal >= 0) total *= Potencia10(casas - casasTotal);
            casasTotal = casas;
        }
        total += *v * Potencia10(casasTotal - casas);
    }
    return casasTotal < 0 ? std::string() : TextoValor(total, casasTotal);
}

std::string Celula(const std::string& texto, const Coluna& coluna) {
    const std::string vazio(coluna.largura - std::min(coluna.largura, texto.size()), ' ');
    return coluna.tipo == TipoColuna::Texto ? texto + vazio : vazio + texto;
}

// The columns from `inicio` to before `fim` of a row.
std::string Linha(const std::vector<Coluna>& colunas, const std::vector<std::string>& textos,
                  const std::string& recuo, size_t inicio = 0, size_t fim = SIZE_MAX) {
    std::string linha = recuo;
    for (size_t c = inicio; c < colunas.size() && c < fim; ++c) {
        if (c > inicio) linha += kEntreColunas;
        linha += Celula(textos[c], colunas[c]);
    }
    while (!linha.empty() && linha.back() == ' ') linha.pop_back();
    return linha;
}

// The columns split into bands of lines at most `largura` characters wide
// (0: one band); a column wider than that is a band of its own.
using Faixas = std::vector<std::pair<size_t, size_t>>;
Faixas DivideFaixas(const std::vector<Coluna>& colunas, size_t recuo, size_t largura) {
    Faixas faixas;
    size_t inicio = 0, usada = recuo;
    for (size_t c = 0; c < colunas.size(); ++c) {
        const size_t coluna =
            (c > inicio ? std::string_view(kEntreColunas).size() : 0) + colunas[c].largura;
        if (largura != 0 && c > inicio && usada + coluna > largura) {
            faixas.emplace_back(inicio, c);
            inicio = c;
            usada = recuo + colunas[c].largura;
        } else {
            usada += coluna;
        }
    }
    faixas.emplace_back(inicio, colunas.size());
    return faixas;
}

// A row as one line a band, each ended by a line feed.
std::string Linhas(const std::vector<Coluna>& colunas, const std::vector<std::string>& textos,
                   const std::string& recuo, const Faixas& faixas) {
    std::string linhas;
    for (const auto& [inicio, fim] : faixas)
        linhas += Linha(colunas, textos, recuo, inicio, fim) + "\n";
    return linhas;
}

// The columns that some row fills, their widths from the title and the
// texts, and the rows cut down to those columns.
void Ajusta(std::vector<Coluna>& colunas, std::vector<std::vector<std::string>*> linhas) {
    std::vector<bool> usada(colunas.size(), false);
    for (const auto* linha : linhas)
        for (size_t c = 0; c < colunas.size(); ++c) usada[c] = usada[c] || !(*linha)[c].empty();
    std::vector<Coluna> ficam;
    for (size_t c = 0; c < colunas.size(); ++c)
        if (usada[c]) ficam.push_back(colunas[c]);
    for (auto* linha : linhas) {
        std::vector<std::string> cortada;
        for (size_t c = 0; c < colunas.size(); ++c)
            if (usada[c]) cortada.push_back(std::move((*linha)[c]));
        *linha = std::move(cortada);
    }
    colunas = std::move(ficam);
    for (Coluna& coluna : colunas) {
        coluna.largura = coluna.titulo.size();
        for (const auto* linha : linhas) {
            const size_t c = static_cast<size_t>(&coluna - colunas.data());
            coluna.largura = std::max(coluna.largura, (*linha)[c].size());
        }
    }
}

void Cabecalho(std::string& texto, const std::vector<Coluna>& colunas, const std::string& recuo,
               const Faixas& faixas) {
    if (colunas.empty()) return;
    std::vector<std::string> titulos, tracos;
    for (const Coluna& c : colunas) {
        titulos.push_back(c.titulo);
        tracos.push_back(std::string(c.largura, '-'));
    }
    for (const auto& [inicio, fim] : faixas) {
        texto += Linha(colunas, titulos, recuo, inicio, fim) + "\n";
        texto += Linha(colunas, tracos, recuo, inicio, fim) + "\n";
    }
}

// The totals of the value columns (empty for the others), the columns
// widened to hold them.
std::vector<std::string> Totais(std::vector<Coluna>& colunas,
                                const std::vector<std::vector<std::string>*>& linhas,
                                const DefinicaoListagem* definicao) {
    const std::vector<const std::vector<std::string>*> leitura(linhas.begin(), linhas.end());
    std::vector<std::string> somas(colunas.size());
    // Units and litres are not added up.
    bool unidadesDiferentes = false;
    if (definicao && definicao->campoUnidade != 0) {
        for (size_t c = 0; c < colunas.size(); ++c) {
            if (colunas[c].codigo != definicao->campoUnidade) continue;
            for (const auto* linha : linhas)
                unidadesDiferentes = unidadesDiferentes || (*linha)[c] != (*linhas.front())[c];
        }
    }
    for (size_t c = 0; c < colunas.size(); ++c) {
        if (colunas[c].tipo != TipoColuna::Valor) continue;
        if (unidadesDiferentes && colunas[c].codigo == definicao->campoQuantidade) continue;
        somas[c] = Soma(leitura, c);
        colunas[c].largura = std::max(colunas[c].largura, somas[c].size());
    }
    return somas;
}

// The report's columns in the file's order, each with its place in the
// main and in the subordinate lines; split into main and subordinate ones.
void Colunas(const Listagem& listagem, std::vector<Coluna>& principais,
             std::vector<Coluna>& subordinadas) {
    const DefinicaoListagem* definicao = Definicao(listagem.codigo);
    std::vector<ColunaArquivo> arquivo = listagem.colunas;
    if (arquivo.empty()) {
        // A file without its column descriptions: as many as the widest line.
        size_t campos = 0;
        for (const auto& l : listagem.linhas) campos = std::max(campos, l.size());
        arquivo.resize(campos);
    }
    for (size_t i = 0; i < arquivo.size(); ++i) {
        Coluna c;
        c.codigo = arquivo[i].codigo;
        c.posicaoPrincipal = i;
        const CampoListagem* campo = definicao ? Campo(*definicao, c.codigo) : nullptr;
        if (campo) {
            c.titulo = campo->titulo;
            c.tipo = campo->tipo;
            c.casas = campo->casas;
        } else {
            c.titulo = "Campo " + std::to_string(c.codigo ? c.codigo : i + 1);
            c.tipo = arquivo[i].tipo == 1 ? TipoColuna::Texto : TipoColuna::Numero;
        }
        const bool subordinada = definicao && definicao->primeiroSubordinado != 0 &&
                                 c.codigo >= definicao->primeiroSubordinado;
        if (subordinada) {
            const auto& sub =
                listagem.colunasSubordinadas.empty() ? arquivo : listagem.colunasSubordinadas;
            for (size_t j = 0; j < sub.size(); ++j)
                if (sub[j].codigo == c.codigo) c.posicaoSubordinada = j;
        } else {
            c.posicaoSubordinada = SIZE_MAX;
        }
        (subordinada ? subordinadas : principais).push_back(c);
    }
}

// "93,8300" as "93,83" for a column of two decimals: only zeros go.
std::string Casas(const std::string& texto, int casas) {
    const size_t virgula = texto.find(',');
    if (casas < 0 || virgula == std::string::npos) return texto;
    const size_t fim = virgula + 1 + static_cast<size_t>(casas);
    if (texto.size() <= fim || texto.find_first_not_of('0', fim) != std::string::npos)
        return texto;
    return texto.substr(0, casas == 0 ? virgula : fim);
}

std::vector<std::string> Campos(const std::vector<Coluna>& colunas,
                                const std::vector<std::string>& linha, bool subordinada) {
    std::vector<std::string> campos;
    for (const Coluna& c : colunas)
        campos.push_back(Casas(
            Campo(linha, subordinada ? c.posicaoSubordinada : c.posicaoPrincipal), c.casas));
    return campos;
}

bool Vazia(const std::vector<std::string>& campos) {
    return std::all_of(campos.begin(), campos.end(), [](const std::string& c) { return c.empty(); });
}

// The place of the field of that code among the columns; SIZE_MAX when the
// report has none or it was not chosen.
size_t Posicao(const std::vector<Coluna>& colunas, uint16_t codigo) {
    if (codigo == 0) return SIZE_MAX;
    for (size_t c = 0; c < colunas.size(); ++c)
        if (colunas[c].codigo == codigo) return c;
    return SIZE_MAX;
}

// "Cancelado" and "NF c/ CF Cancelado": nothing of it was sold.
bool Cancelado(const std::vector<std::string>& campos, size_t posicao) {
    constexpr std::string_view kCancelado = "Cancelado";
    if (posicao >= campos.size()) return false;
    const std::string& texto = campos[posicao];
    return texto.size() >= kCancelado.size() &&
           texto.compare(texto.size() - kCancelado.size(), kCancelado.size(), kCancelado) == 0;
}

// Each record's and each subordinate record's situation; a cancelled
// coupon's change is left empty.
void MarcaCancelados(std::vector<Registro>& registros, const DefinicaoListagem* definicao,
                     const std::vector<Coluna>& principais,
                     const std::vector<Coluna>& subordinadas) {
    if (definicao == nullptr) return;
    const size_t situacao = Posicao(principais, definicao->situacao);
    const size_t troco = Posicao(principais, definicao->troco);
    const size_t situacaoSubordinada = Posicao(subordinadas, definicao->situacaoSubordinada);
    for (Registro& r : registros) {
        r.cancelado = Cancelado(r.principal, situacao);
        if (r.cancelado && troco < r.principal.size()) r.principal[troco].clear();
        for (const auto& sub : r.subordinados)
            r.subordinadoCancelado.push_back(r.cancelado || Cancelado(sub, situacaoSubordinada));
    }
}

}  // namespace

std::string Formata(const Listagem& listagem, size_t largura) {
    std::vector<Coluna> principais, subordinadas;
    Colunas(listagem, principais, subordinadas);
    // A main line also carries its first subordinate record's fields.
    std::vector<Registro> registros;
    for (size_t i = 0; i < listagem.linhas.size(); ++i) {
        const std::vector<std::string>& linha = listagem.linhas[i];
        const bool subordinada = listagem.subordinadas[i];
        if (!subordinada) registros.push_back({Campos(principais, linha, false), {}});
        if (registros.empty()) continue;
        std::vector<std::string> sub = Campos(subordinadas, linha, subordinada);
        if (!subordinadas.empty() && !Vazia(sub))
            registros.back().subordinados.push_back(std::move(sub));
    }
    const DefinicaoListagem* definicao = Definicao(listagem.codigo);
    MarcaCancelados(registros, definicao, principais, subordinadas);
    // Every row is listed; the totals are those of the live ones.
    std::vector<std::vector<std::string>*> linhasPrincipais, linhasSubordinadas;
    std::vector<std::vector<std::string>*> vivasPrincipais, vivasSubordinadas;
    for (Registro& r : registros) {
        linhasPrincipais.push_back(&r.principal);
        if (!r.cancelado) vivasPrincipais.push_back(&r.principal);
        for (size_t j = 0; j < r.subordinados.size(); ++j) {
            linhasSubordinadas.push_back(&r.subordinados[j]);
            if (!r.subordinadoCancelado[j]) vivasSubordinadas.push_back(&r.subordinados[j]);
        }
    }
    Ajusta(principais, linhasPrincipais);
    Ajusta(subordinadas, linhasSubordinadas);
    const std::vector<std::string> totaisPrincipais =
        Totais(principais, vivasPrincipais, definicao);
    const std::vector<std::string> totaisSubordinados =
        Totais(subordinadas, vivasSubordinadas, definicao);

    const Faixas faixasPrincipais = DivideFaixas(principais, 0, largura);
    const Faixas faixasSubordinadas =
        DivideFaixas(subordinadas, std::string_view(kRecuo).size(), largura);
    std::string texto = definicao ? std::string(definicao->titulo) + " - " : std::string();
    texto += "Relatório " + listagem.codigo + "\n" + listagem.razaoSocial + "\n\n";
    Cabecalho(texto, principais, "", faixasPrincipais);
    Cabecalho(texto, subordinadas, kRecuo, faixasSubordinadas);
    for (const Registro& r : registros) {
        // With subordinate records or rows of more than one band each
        // record is a block of its own: a main row that starts with an
        // amount is not taken for one of them.
        if (!subordinadas.empty() || faixasPrincipais.size() > 1) texto += "\n";
        texto += Linhas(principais, r.principal, "", faixasPrincipais);
        for (const auto& s : r.subordinados)
            texto += Linhas(subordinadas, s, kRecuo, faixasSubordinadas);
    }
    texto += "\nTotais: " + std::to_string(registros.size()) + " registro" +
             (registros.size() == 1 ? "" : "s");
    if (!subordinadas.empty())
        texto += ", " + std::to_string(linhasSubordinadas.size()) + " detalhe" +
                 (linhasSubordinadas.size() == 1 ? "" : "s");
    texto += "\n";
    // The main rows' sums on the line after the count (blank when no column
    // sums), the subordinate rows' on the next.
    texto += Linhas(principais, totaisPrincipais, "", faixasPrincipais);
    if (!subordinadas.empty())
        texto += Linhas(subordinadas, totaisSubordinados, kRecuo, faixasSubordinadas);
    return texto;
}

}  // namespace listagens
