#pragma once
// One table per entry of the recovery file ties each element code to the
// getter and setter of its record field; the writer and the reader both walk
// that table, so they cannot drift apart. Private to the recovery file.

#include <strings.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "plataforma/TiposWin.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

namespace camposxml {

template <class R, class T>
struct Acesso {
    T (R::*le)() const;
    void (R::*grava)(T);
};

template <class R>
struct AcessoTexto {
    std::string (R::*le)() const;
    void (R::*grava)(const std::string&);
};

template <class R>
struct Campo {
    CQHGeradorXMLCupomFiscal::CampoXml codigo;
    std::variant<Acesso<R, uint8_t>, Acesso<R, uint16_t>, Acesso<R, uint32_t>, Acesso<R, int64_t>,
                 Acesso<R, uint64_t>, Acesso<R, CY>, AcessoTexto<R>>
        acesso;
};

template <class R, class T>
Campo<R> De(CQHGeradorXMLCupomFiscal::CampoXml codigo, T (R::*le)() const, void (R::*grava)(T)) {
    return {codigo, Acesso<R, T>{le, grava}};
}

template <class R>
Campo<R> De(CQHGeradorXMLCupomFiscal::CampoXml codigo, std::string (R::*le)() const,
            void (R::*grava)(const std::string&)) {
    return {codigo, AcessoTexto<R>{le, grava}};
}

// Appends one element per field of the table, in table order.
template <class R, size_t N>
void Grava(CQHGeradorXML& xml, const Campo<R> (&campos)[N], const R& registro,
           tinyxml2::XMLElement* entrada) {
    for (const Campo<R>& campo : campos) {
        const std::string nome = CQHGeradorXMLCupomFiscal::NomeCampoXml(campo.codigo);
        std::visit([&](const auto& a) { xml.AdicionarElemento(nome, (registro.*a.le)(), entrada); },
                   campo.acesso);
    }
}

// Stores the element into the first field of its name (ignoring case); a
// text goes through the record's setter, which cuts it to the field's width.
// False when no field has that name.
template <class R, size_t N>
bool Le(const Campo<R> (&campos)[N], R& registro, const tinyxml2::XMLElement* elemento) {
    for (const Campo<R>& campo : campos) {
        if (strcasecmp(elemento->Name(), CQHGeradorXMLCupomFiscal::NomeCampoXml(campo.codigo)) != 0)
            continue;
        std::visit(
            [&](const auto& a) {
                std::remove_cv_t<std::remove_reference_t<decltype((registro.*a.le)())>> valor{};
                CQHGeradorXML::GetValorElemento(elemento, valor);
                (registro.*a.grava)(valor);
            },
            campo.acesso);
        return true;
    }
    return false;
}

}  // namespace camposxml
