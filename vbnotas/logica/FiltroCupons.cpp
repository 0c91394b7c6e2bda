/*
 * Keeps the coupon list's filter in the user's profile and turns it into the search record. One
 * table of names and fields drives the test for an active filter, the reading and the saving, so
 * the three cannot drift apart. The pending integrations stay outside that table: they count as
 * active and go into the search, but are not saved.
 */
#include "vbnotas/logica/FiltroCupons.h"

#include <cstdlib>
#include <cstring>

#include "plataforma/Registro.h"

namespace {

// Pairs a profile name with a pointer to the member it fills, so a new uint32_t field needs only
// one more row in the table.
struct CampoPerfil {
    const char* nome;
    uint32_t FiltroCupons::*campo;
};

// In the profile's order.
constexpr CampoPerfil kCampos[] = {
    {"ulDataEmissaoInicial", &FiltroCupons::DataEmissaoInicial},
    {"ulDataEmissaoFinal", &FiltroCupons::DataEmissaoFinal},
    {"ulNumeroCOOInicial", &FiltroCupons::NumeroCOOInicial},
    {"ulNumeroCOOFinal", &FiltroCupons::NumeroCOOFinal},
    {"ulPonteiroEmissorECF", &FiltroCupons::PonteiroEmissorECF},
    {"ulPonteiroCliente", &FiltroCupons::PonteiroCliente},
    {"ulPonteiroVendedor", &FiltroCupons::PonteiroVendedor},
    {"ulPonteiroFilial", &FiltroCupons::PonteiroFilial},
};

}  // namespace

bool FiltroCupons::Ativo() const {
    for (const CampoPerfil& c : kCampos)
        if (this->*c.campo != 0) return true;
    // ManterFiltro alone does not make the filter active, since it restricts nothing.
    return IntegracoesPendentes != 0;
}

std::string PerfilFiltroCupons::Chave() const {
    return "Software\\ZV Revevuvo\\" + m_titulo + "\\Filtro";
}

FiltroCupons PerfilFiltroCupons::Le() const {
    FiltroCupons filtro;
    for (const CampoPerfil& c : kCampos) {
        const std::string texto = Registro::LeTexto(Colmeia::Usuario, Chave(), c.nome).value_or("");
        // A profile integer: decimal, a value that is not one reads as 0.
        char* fim = nullptr;
        const unsigned long valor = std::strtoul(texto.c_str(), &fim, 10);
        // The whole text must be used up: "120" gives 120, while "12a" stops at the letter and
        // gives 0. Empty text needs its own test, because there the end pointer already stands on
        // the terminator.
        filtro.*c.campo =
            (fim && *fim == '\0' && !texto.empty()) ? static_cast<uint32_t>(valor) : 0;
        // One saved value other than 0 is enough to switch the keep flag on again.
        if (filtro.*c.campo != 0) filtro.ManterFiltro = 1;
    }
    return filtro;
}

void PerfilFiltroCupons::Grava(const FiltroCupons& filtro) const {
    for (const CampoPerfil& c : kCampos) {
        // Without the keep flag zeros are written over the earlier values, so the next Le starts
        // with an empty filter.
        const uint32_t valor = filtro.ManterFiltro ? filtro.*c.campo : 0;
        Registro::GravaTexto(Colmeia::Usuario, Chave(), c.nome, std::to_string(valor));
    }
    Registro::GravaTexto(Colmeia::Usuario, Chave(), "cMFA", filtro.ManterFiltro ? "1" : "0");
}

_REG_QH_FILTRO_CUPOMPS MontaFiltroBusca(const FiltroCupons& filtro, uint32_t movimentoInicial,
                                        uint32_t movimentoFinal) {
    _REG_QH_FILTRO_CUPOMPS busca;
    // Fields not assigned below must be 0, and so must the movement dates when both arguments are
    // 0.
    std::memset(&busca, 0, sizeof busca);
    busca.NumeroCOOInicial = filtro.NumeroCOOInicial;
    busca.NumeroCOOFinal = filtro.NumeroCOOFinal;
    busca.PonteiroEmissorECF = filtro.PonteiroEmissorECF;
    if (movimentoInicial != 0 || movimentoFinal != 0) {
        busca.DataMovimentacaoInicial = movimentoInicial;
        busca.DataMovimentacaoFinal = movimentoFinal;
    }
    busca.DataEmissaoInicial = filtro.DataEmissaoInicial;
    busca.DataEmissaoFinal = filtro.DataEmissaoFinal;
    busca.PonteiroCliente = filtro.PonteiroCliente;
    busca.PonteiroVendedor = filtro.PonteiroVendedor;
    busca.PonteiroFilial = filtro.PonteiroFilial;
    // The origins come from a constant, not from the user's filter, so each search built here is
    // held to the same ones.
    busca.TipoOrigem = kOrigensListaNotas;
    busca.IntegracaoPendente = filtro.IntegracoesPendentes;
    return busca;
}
