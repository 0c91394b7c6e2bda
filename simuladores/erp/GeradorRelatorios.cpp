// The report generator of the stand-in: the chosen fields of each report code
// come from relatorio_definicoes and relatorio_campos; the calls of one
// session must come in the generator's order (start, configuration, chosen
// fields, lines opened and closed with their texts inside, conclusion,
// finalisation), else the call fails with 91025; the conclusion writes the
// report file whole under the name the start gave (format: README.md). With
// the machine setting "DiarioRelatorio" = 1 every call is also journalled in
// relatorio_linhas.

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// Longest text block one field may bring.
constexpr uint32_t kMaiorCampo = 65535;

struct Gerador {
    std::string codigo;
    std::string nomeEmpresa;
    std::string arquivo;
    bool configurado = false;
    std::vector<uint16_t> campos;
    bool utilizaLinhaSubordinada = true;
    int32_t demonstrarFiltros = 0;
    bool linhaAberta = false;
    bool subordinadaAberta = false;
    bool concluido = false;
    // The journal setting, read once at the start: reading it per call
    // would reread the settings file for every field of every line.
    bool diario = false;
    int principais = 0;
    int subordinadas = 0;
    std::vector<std::string> colunas;
    std::vector<std::string> colunasSubordinadas;
    // The file's lines; the open ones are the last (a main line, then its
    // open subordinate line).
    std::vector<std::string> linhas;
};

std::mutex g_trava;
std::map<uint32_t, Gerador> g_geradores;

bool Diario() {
    return Registro::LeNumero(Colmeia::Maquina, kChaveVelmo, "DiarioRelatorio").value_or(0) == 1;
}

// Journals one call in its own transaction, when the report's start found
// the setting on.
bool Anota(bool diario, const Sessao& sessao, const char* tipo, const std::string& texto) {
    if (!diario) return true;
    Base base;
    if (base.Abre() != ERRO_NENHUM || base.Inicia() != ERRO_NENHUM) return false;
    Comando c(base.Db(), "INSERT INTO relatorio_linhas (sessao, tipo, texto) VALUES (?, ?, ?)");
    c.Liga(1, sessao.numero).Liga(2, tipo).Liga(3, texto);
    if (!c.Executa()) return false;
    return base.Confirma() == ERRO_NENHUM;
}

// A field as the file holds it: the separators of the format become spaces.
std::string Campo(std::string texto) {
    for (char& c : texto) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return texto;
}

std::string Linha(const char* marca, const std::vector<std::string>& campos) {
    std::string linha = marca;
    for (const std::string& campo : campos) linha += "\t" + campo;
    return linha + "\r\n";
}

// The report file: header, column descriptions, lines.
std::string Conteudo(const Gerador& g) {
    std::string texto = Linha("RELATORIO", {Campo(g.codigo), Campo(g.nomeEmpresa)});
    texto += Linha("COLUNAS", g.colunas);
    if (!g.colunasSubordinadas.empty())
        texto += Linha("COLUNAS-SUBORDINADAS", g.colunasSubordinadas);
    for (const std::string& linha : g.linhas) texto += linha + "\r\n";
    return texto;
}

// Only a full path with no step up: the server names it in its own folder.
bool CaminhoAceito(const std::string& caminho) {
    if (caminho.empty() || caminho[0] != '/') return false;
    return caminho.find("/../") == std::string::npos &&
           caminho.compare(caminho.size() >= 3 ? caminho.size() - 3 : 0, 3, "/..") != 0;
}

// Runs f on the session's generator under the lock; the session comes from
// the tag alone. A missing generator (no start) is an order failure.
template <class F>
int32_t NoGerador(uint32_t* tag, REG_VQQH_ERRO* erro, const char* tipo, const std::string& texto,
                  F&& f) {
    const std::optional<Sessao> sessao = Sessoes::BuscaPorTag(tag);
    if (!sessao) return Falha(erro, ERRO_SESSAO);
    Erro resultado = ERRO_NENHUM;
    bool diario = false;
    {
        std::lock_guard<std::mutex> trava(g_trava);
        auto achado = g_geradores.find(sessao->numero);
        if (achado != g_geradores.end()) diario = achado->second.diario;
        resultado = achado == g_geradores.end() ? ERRO_GERADOR_ORDEM : f(achado->second);
    }
    if (resultado != ERRO_NENHUM) return Falha(erro, resultado);
    if (!Anota(diario, *sessao, tipo, texto)) return Falha(erro, ERRO_GRAVACAO);
    return 1;
}

}  // namespace

VELMO_EXPORTA int32_t VQQH_RELATORIO_Inicializa_Gerador_V03(
    uint32_t* tag, REG_VQQH_REL_INICIALIZA_GERADOR* inicializa, REG_VQQH_ERRO* erro) {
    if (inicializa == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(tag, erro, Chamada::Tipo::Tag);
    if (!chamada.Ok()) return 0;
    const auto codigo = LeCampo(inicializa->Componente);
    const auto nomeEmpresa = LeCampo(inicializa->NomeEmpresa);
    const auto arquivo = LeCampo(inicializa->NomeArquivo);
    if (!codigo || !nomeEmpresa || !arquivo) return chamada.Falha(ERRO_TEXTO_LONGO);
    if (!CaminhoAceito(*arquivo)) return chamada.Falha(ERRO_ARQUIVO);

    Gerador gerador;
    gerador.codigo = *codigo;
    gerador.nomeEmpresa = *nomeEmpresa;
    gerador.arquivo = *arquivo;
    gerador.diario = Diario();
    const bool diario = gerador.diario;
    {
        Comando d(chamada.Db(),
                  "SELECT linha_subordinada, demonstrar_filtros FROM relatorio_definicoes "
                  "WHERE codigo = ?");
        d.Liga(1, *codigo);
        if (d.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_CHAVE);
        gerador.utilizaLinhaSubordinada = d.Inteiro(0) != 0;
        gerador.demonstrarFiltros = static_cast<int32_t>(d.Inteiro(1));
        Comando c(chamada.Db(),
                  "SELECT campo FROM relatorio_campos WHERE codigo = ? ORDER BY ordem");
        c.Liga(1, *codigo);
        while (c.Passo() == SQLITE_ROW)
            gerador.campos.push_back(static_cast<uint16_t>(c.Inteiro(0)));
    }
    {
        std::lock_guard<std::mutex> trava(g_trava);
        // A session runs one report at a time.
        if (g_geradores.count(chamada.GetSessao().numero) != 0)
            return chamada.Falha(ERRO_GERADOR_ORDEM);
        g_geradores[chamada.GetSessao().numero] = std::move(gerador);
    }
    if (!Anota(diario, chamada.GetSessao(), "G", *codigo)) return chamada.Falha(ERRO_GRAVACAO);
    return 1;
}

VELMO_EXPORTA int32_t VQQH_RELATORIO_Config_Gerador_V03(uint32_t* tag,
                                                        REG_VQQH_REL_CONFIG_GERADOR* config,
                                                        REG_VQQH_ERRO* erro) {
    if (config == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    return NoGerador(tag, erro, "F", "", [&](Gerador& g) {
        if (g.concluido) return ERRO_GERADOR_ORDEM;
        std::memset(config, 0, sizeof *config);
        config->QuantCampos = static_cast<int32_t>(g.campos.size());
        config->TipoDemonstrarFiltros = g.demonstrarFiltros;
        config->UtilizaLinhaSubordinada = g.utilizaLinhaSubordinada;
        g.configurado = true;
        return ERRO_NENHUM;
    });
}

VELMO_EXPORTA int32_t VQQH_RELATORIO_CampoEscolhido_Gerador_V03(uint32_t* tag, uint32_t indice,
                                                                uint16_t* resposta,
                                                                REG_VQQH_ERRO* erro) {
    if (resposta == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    *resposta = 0;
    return NoGerador(tag, erro, "Q", std::to_string(indice), [&](Gerador& g) {
        if (!g.configurado || g.concluido) return ERRO_GERADOR_ORDEM;
        if (indice >= g.campos.size()) return ERRO_CHAVE;
        *resposta = g.campos[indice];
        return ERRO_NENHUM;
    });
}

VELMO_EXPORTA int32_t VQQH_RELATORIO_ExecutaComando_Gerador_V03(uint32_t* tag, uint32_t comando,
                                                                REG_VQQH_ERRO* erro) {
    // Finalisation ends the session's report whatever its state.
    if (comando == 6) {
        const std::optional<Sessao> sessao = Sessoes::BuscaPorTag(tag);
        if (!sessao) return Falha(erro, ERRO_SESSAO);
        bool havia = false, diario = false;
        {
            std::lock_guard<std::mutex> trava(g_trava);
            auto achado = g_geradores.find(sessao->numero);
            havia = achado != g_geradores.end();
            if (havia) {
                diario = achado->second.diario;
                g_geradores.erase(achado);
            }
        }
        if (!havia) return Falha(erro, ERRO_GERADOR_ORDEM);
        if (!Anota(diario, *sessao, "C", "6")) return Falha(erro, ERRO_GRAVACAO);
        return 1;
    }
    std::string conteudo;
    std::string arquivo;
    const int32_t feito = NoGerador(tag, erro, "C", std::to_string(comando), [&](Gerador& g) {
        if (!g.configurado || g.concluido) return ERRO_GERADOR_ORDEM;
        switch (comando) {
            case 1:
            case 3:
                if (g.subordinadaAberta || (comando == 1) == g.linhaAberta)
                    return ERRO_GERADOR_ORDEM;
                if (comando == 1) {
                    g.linhaAberta = true;
                    ++g.principais;
                } else {
                    g.subordinadaAberta = true;
                    ++g.subordinadas;
                }
                g.linhas.push_back(comando == 1 ? "L" : "S");
                return ERRO_NENHUM;
            case 2:
            case 4:
                if ((comando == 2) ? (!g.linhaAberta || g.subordinadaAberta) : !g.subordinadaAberta)
                    return ERRO_GERADOR_ORDEM;
                // Subordinate lines go to the file only when the report uses them.
                if (comando == 4 && !g.utilizaLinhaSubordinada) g.linhas.pop_back();
                if (comando == 2) g.linhaAberta = false;
                g.subordinadaAberta = false;
                return ERRO_NENHUM;
            case 5:
                if (g.linhaAberta) return ERRO_GERADOR_ORDEM;
                g.concluido = true;
                conteudo = Conteudo(g);
                arquivo = g.arquivo;
                return ERRO_NENHUM;
            default:
                return ERRO_CHAVE;
        }
    });
    if (feito == 0 || arquivo.empty()) return feito;
    if (!gravacao::Grava(arquivo, conteudo)) return Falha(erro, ERRO_ARQUIVO);
    return 1;
}

VELMO_EXPORTA int32_t VQQH_RELATORIO_AdicionaString_Gerador_V03(uint32_t* tag,
                                                                REG_VQQH_PAR_LISTA* texto,
                                                                REG_VQQH_ERRO* erro) {
    if (texto == nullptr || (texto->Lista == nullptr && texto->Quantidade != 0)) {
        return Falha(erro, ERRO_REGISTRO_NULO);
    }
    if (texto->Quantidade > kMaiorCampo) return Falha(erro, ERRO_TEXTO_LONGO);
    const auto* bytes = static_cast<const char*>(texto->Lista);
    // The text ends at its zero or at the block's end, whichever comes first.
    const std::size_t n = bytes == nullptr ? 0 : strnlen(bytes, texto->Quantidade);
    const std::string valor(bytes == nullptr ? "" : bytes, n);
    return NoGerador(tag, erro, "S", valor, [&](Gerador& g) {
        if (!g.linhaAberta && !g.subordinadaAberta) return ERRO_GERADOR_ORDEM;
        g.linhas.back() += "\t" + Campo(valor);
        return ERRO_NENHUM;
    });
}

VELMO_EXPORTA int32_t VQQH_RELATORIO_AdicionaDetalhe_Gerador_V03(uint32_t* tag,
                                                                 REG_VQQH_REL_ADICIONA_DETALHE* det,
                                                                 REG_VQQH_ERRO* erro) {
    if (det == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    const std::string coluna = std::to_string(det->CodigoCampo) + "/" +
                               std::to_string(det->TipoCampo) + "/" + std::to_string(det->Tamanho);
    return NoGerador(tag, erro, "D", coluna, [&](Gerador& g) {
        if (g.subordinadaAberta) {
            if (g.subordinadas == 1) g.colunasSubordinadas.push_back(coluna);
        } else if (g.linhaAberta) {
            if (g.principais == 1) g.colunas.push_back(coluna);
        } else {
            return ERRO_GERADOR_ORDEM;
        }
        return ERRO_NENHUM;
    });
}
