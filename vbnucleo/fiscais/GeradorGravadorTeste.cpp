/*
 * Stands in for the report generator: each generator call becomes one text entry in a journal, and
 * may be made to fail by that same text. Linhas reads the journal back into lines and fields, so
 * the formats written by the calls below and those parsed there must change together. The
 * installer puts a maker in place that gives the back ends it makes the same data set and the same
 * journal.
 */
#include "vbnucleo/fiscais/GeradorGravadorTeste.h"

#include <cstdio>

#include "vbnucleo/registros/QHDadosCupom.h"

std::vector<std::string> GeradorGravador::SemPerguntas() const {
    std::vector<std::string> saida;
    for (const std::string& e : diario) {
        if (e.rfind("Campo ", 0) != 0) saida.push_back(e);
    }
    return saida;
}

std::vector<GeradorGravador::Linha> GeradorGravador::Linhas() const {
    std::vector<Linha> linhas;
    for (const std::string& e : diario) {
        // Command 1 opens a main line and command 3 a subordinate one. Texts that come before the
        // first of them belong to no line and are left out.
        if (e == "Comando 1" || e == "Comando 3") {
            linhas.push_back(Linha{e == "Comando 3", {}});
        } else if (e.rfind("Texto ", 0) == 0 && !linhas.empty()) {
            // Looks for the last bar, as the text may hold one itself: "Texto a|b|12" gives the
            // text "a|b" and the width 12.
            const size_t barra = e.rfind('|');
            Campo campo;
            campo.texto = e.substr(6, barra - 6);
            campo.largura = static_cast<uint16_t>(std::stoi(e.substr(barra + 1)));
            linhas.back().campos.push_back(campo);
        } else if (e.rfind("Detalhe ", 0) == 0 && !linhas.empty() &&
                   !linhas.back().campos.empty()) {
            // A description belongs to the text just before it in the same line; a second one
            // overwrites the first. "Detalhe 5/2/30" gives code 5, kind 2 and width 30.
            Campo& campo = linhas.back().campos.back();
            unsigned codigo = 0, tipo = 0, largura = 0;
            std::sscanf(e.c_str() + 8, "%u/%u/%u", &codigo, &tipo, &largura);
            campo.descrito = true;
            campo.codigo = static_cast<uint16_t>(codigo);
            campo.tipo = static_cast<uint16_t>(tipo);
            campo.larguraDescrita = static_cast<uint16_t>(largura);
        }
    }
    return linhas;
}

// Journals the call before looking for a failure, so failed calls show up too. The key must be the
// whole entry, such as "Texto Total|10", and it stays in the map: each later call with the same
// entry fails as well.
int CQHAcessoGeradorTeste::Registra(const std::string& entrada, CQHDadosErro* erro) {
    m_gerador->diario.push_back(entrada);
    if (auto f = m_gerador->falhas.find(entrada); f != m_gerador->falhas.end())
        return Falha(erro, f->second, EServidorAcesso::Gerador);
    if (erro != nullptr) erro->Limpar();
    return 1;
}

int CQHAcessoGeradorTeste::InicializaGerador(CQHVQDadosInicializaGerador* dados,
                                             CQHDadosErro* erro) {
    // Kept before the failure is looked up, so a test can see the data even of a refused start.
    m_gerador->inicializa = *dados;
    return Registra("Inicializa", erro);
}

int CQHAcessoGeradorTeste::GetConfiguracaoGerador(CQHVQDadosConfiguracaoGerador* configuracao,
                                                  CQHDadosErro* erro) {
    configuracao->Limpar();
    configuracao->SetQuantCampos(static_cast<int32_t>(m_gerador->campos.size()));
    configuracao->SetTipoDemonstrarFiltros(m_gerador->tipoDemonstrarFiltros);
    configuracao->SetUtilizaLinhaSubordinada(m_gerador->utilizaLinhaSubordinada);
    return Registra("Config", erro);
}

// An index past the scripted fields answers 0 and is still a success, unless a failure is set for
// it.
int CQHAcessoGeradorTeste::GetCampoEscolhidoGerador(uint16_t campo, uint16_t* valor,
                                                    CQHDadosErro* erro) {
    *valor = campo < m_gerador->campos.size() ? m_gerador->campos[campo] : 0;
    return Registra("Campo " + std::to_string(campo), erro);
}

int CQHAcessoGeradorTeste::ExecutaComandoGerador(uint32_t comando, CQHDadosErro* erro) {
    return Registra("Comando " + std::to_string(comando), erro);
}

int CQHAcessoGeradorTeste::AdicionaStringGerador(const std::string& texto, int opcao,
                                                 CQHDadosErro* erro) {
    return Registra("Texto " + texto + "|" + std::to_string(opcao), erro);
}

int CQHAcessoGeradorTeste::AdicionaDetalheGerador(CQHVQDadosAdicionaDetalheGerador* detalhe,
                                                  CQHDadosErro* erro) {
    return Registra("Detalhe " + std::to_string(detalhe->GetCodigoCampo()) + "/" +
                        std::to_string(detalhe->GetTipoCampo()) + "/" +
                        std::to_string(detalhe->GetTamanho()),
                    erro);
}

int CQHAcessoGeradorTeste::LePonteirosCupomFiscal(uint32_t quantidade,
                                                  const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                                  T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                                  CQHDadosErro* erro) {
    if (CQHAcessoTeste::LePonteirosCupomFiscal(quantidade, posicoes, lista, detalhe, erro) == 0)
        return 0;
    // Rebuilds the list in the order of the positions; a position given twice gives its coupon
    // twice. At a missing one the read fails, with the coupons before it left in the list.
    lista->RemoveTodos();
    const auto& cupons = m_dados->Armazem<CQHDadosCupom>().porNumero;
    for (uint32_t i = 0; i < quantidade; ++i) {
        const auto achado = cupons.find(posicoes[i].Posicao);
        if (achado == cupons.end())
            return Falha(erro, CDadosAcessoTeste::kNaoEncontrado, EServidorAcesso::Cupom);
        lista->Adiciona(achado->second);
    }
    return 1;
}

CInstalaGeradorTeste::CInstalaGeradorTeste()
    : m_dados(std::make_shared<CDadosAcessoTeste>()),
      m_gerador(std::make_shared<GeradorGravador>()) {
    // The maker holds its own shared pointers, not this object, so a back end that outlives the
    // installer still has its data and journal.
    auto dados = m_dados;
    auto gerador = m_gerador;
    CQHAcesso::DefineFabricaBackEnd([dados, gerador](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoGeradorTeste>(dados, gerador);
    });
}

// Clears whatever maker is set, so two installers must not overlap.
CInstalaGeradorTeste::~CInstalaGeradorTeste() { CQHAcesso::DefineFabricaBackEnd(nullptr); }
