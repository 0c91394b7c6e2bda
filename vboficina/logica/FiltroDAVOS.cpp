/*
 * Keeps the service-order filter in the user's profile, turns it into the search record and
 * applies the dialog's edits. The shared criteria go through the pre-sale/DAV filter functions,
 * and the object criteria are handled here under the same program title. Reading cuts the texts
 * first and then derives the keep flag from what is left. The dialog works on a copy that reaches
 * the document only after the checks pass.
 */
#include "vboficina/logica/FiltroDAVOS.h"

#include <algorithm>
#include <cstring>

#include "plataforma/Registro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

namespace {

std::string Secao(const std::string& titulo) {
    return "Software\\ZV Revevuvo\\" + titulo + "\\Filtro";
}

uint32_t Le(const std::string& secao, const char* nome) {
    return Registro::LeNumero(Colmeia::Usuario, secao, nome).value_or(0);
}

std::string Corta(const std::string& texto, std::size_t limite) {
    return texto.substr(0, std::min(texto.size(), limite));
}

// Copies at most the smallest of text length, limit and field size, and adds no terminator. A
// 52-character serial number fills its 52-byte field completely, so readers must bound the length
// themselves.
template <std::size_t N>
void Copia(char (&destino)[N], const std::string& texto, std::size_t limite) {
    std::memcpy(destino, texto.data(), std::min({texto.size(), limite, N}));
}

}  // namespace

bool REG_FILTRO_DAVOS::FiltroAtivo() const {
    return comum.Ativo() || PonteiroProduto != 0 || PonteiroEquipamento != 0 ||
           PonteiroMarca != 0 || PonteiroModelo != 0 || Ano != 0 || TipoItemConserto != 0 ||
           !NumeroSerie.empty() || !Placa.empty() || !Renavam.empty();
}

_REG_QH_FILTRO_PVDAVPS REG_FILTRO_DAVOS::MontaFiltroPVDAV() const {
    _REG_QH_FILTRO_PVDAVPS f = comum.ParaBusca(CQHDadosPVDAV::kTipoDAVOS);
    f.PonteiroProduto = PonteiroProduto;
    f.PonteiroEquipamento = PonteiroEquipamento;
    f.PonteiroMarca = PonteiroMarca;
    f.PonteiroModelo = PonteiroModelo;
    f.Ano = Ano;
    Copia(f.NumeroSerie, NumeroSerie, kMaxNumeroSerie);
    Copia(f.Placa, Placa, kMaxPlaca);
    Copia(f.Renavam, Renavam, kMaxRenavam);
    f.TiposItemConserto = TipoItemConserto;
    return f;
}

void REG_FILTRO_DAVOS::CortaTextos() {
    NumeroSerie = Corta(NumeroSerie, kMaxNumeroSerie);
    Placa = Corta(Placa, kMaxPlaca);
    Renavam = Corta(Renavam, kMaxRenavam);
}

REG_FILTRO_DAVOS LeFiltroDAVOS(const std::string& titulo) {
    const std::string s = Secao(titulo);
    REG_FILTRO_DAVOS f;
    f.comum = LeFiltroPVDAV(titulo);
    f.PonteiroProduto = Le(s, "ulPonteiroProduto");
    f.PonteiroEquipamento = Le(s, "ulPonteiroEquipamento");
    f.PonteiroMarca = Le(s, "ulPonteiroMarca");
    f.PonteiroModelo = Le(s, "ulPonteiroModelo");
    // Only the low 16 bits survive, so a stored 65543 would be read as 7.
    f.Ano = static_cast<uint16_t>(Le(s, "usAno") & 0xFFFF);
    f.TipoItemConserto = static_cast<uint8_t>(Le(s, "cTipoItemConserto") & 0xFF);
    auto texto = [&](const char* nome) {
        return Registro::LeTexto(Colmeia::Usuario, s, nome).value_or("");
    };
    f.NumeroSerie = texto("szNumeroSerie");
    f.Placa = texto("szPlaca");
    f.Renavam = texto("szRenavam");
    f.CortaTextos();
    // Must follow the cut and all the reads: the flag is recomputed from the criteria and replaces
    // whatever the shared reader put there.
    f.comum.manter = f.FiltroAtivo();
    return f;
}

bool GravaFiltroDAVOS(const std::string& titulo, const REG_FILTRO_DAVOS& filtro) {
    const std::string s = Secao(titulo);
    const bool m = filtro.comum.manter;
    bool ok = GravaFiltroPVDAV(titulo, filtro.comum);
    const struct {
        const char* nome;
        uint32_t valor;
    } numeros[] = {
        {"ulPonteiroProduto", filtro.PonteiroProduto},
        {"ulPonteiroEquipamento", filtro.PonteiroEquipamento},
        {"ulPonteiroMarca", filtro.PonteiroMarca},
        {"ulPonteiroModelo", filtro.PonteiroModelo},
        {"usAno", filtro.Ano},
        {"cTipoItemConserto", filtro.TipoItemConserto},
    };
    // The write stands before && ok, so a failed entry does not stop the later ones from being
    // written; the result still ends up false.
    for (const auto& e : numeros)
        ok = Registro::GravaNumero(Colmeia::Usuario, s, e.nome, m ? e.valor : 0u) && ok;
    // The entries refer to the filter's own strings, which outlive the loop; nothing is copied
    // until a value is written.
    const struct {
        const char* nome;
        const std::string& valor;
    } textos[] = {
        {"szNumeroSerie", filtro.NumeroSerie},
        {"szPlaca", filtro.Placa},
        {"szRenavam", filtro.Renavam},
    };
    for (const auto& e : textos)
        ok = Registro::GravaTexto(Colmeia::Usuario, s, e.nome, m ? e.valor : std::string()) && ok;
    return ok;
}

// Without a document the edit starts from an empty filter, and Confirma then returns 0 without
// storing anything.
LogicaFiltroDAVOS::LogicaFiltroDAVOS(REG_FILTRO_DAVOS* documento)
    : m_documento(documento), m_edicao(documento ? *documento : REG_FILTRO_DAVOS()) {}

int32_t LogicaFiltroDAVOS::Confirma() {
    m_edicao.CortaTextos();
    // The date and key checks are the pre-sale/DAV filter's, run on the copy.
    LogicaFiltroPVDAV comum(&m_edicao.comum);
    // A refusal returns before the assignment below, so the document keeps its old filter while
    // the copy keeps the typed values, already cut.
    if (const int32_t r = comum.Confirma(); r != 0) return r;
    if (m_documento) *m_documento = m_edicao;
    return 0;
}
