/*
 * Puts the mask model behind an edit window. Calls that change the text or the mask go to the
 * model first and then to Aplica, which shows the result; calls that ask something go through
 * Sincroniza first, so the model answers for what is on screen.
 */
#pragma once
// The masked edit: a thin wx edit over ModeloEditMascara (mask, options,
// CPF or CNPJ check when the focus leaves).

#include <memory>
#include <string>

#include "vbtelas/kit/ModeloEditMascara.h"
#include "vbtelas/kit/QHTecladoEdit.h"

class CQHEditMascara : public CQHTecladoEdit {
public:
    CQHEditMascara(wxWindow* pai, wxWindowID id, long estilo = 0)
        : CQHEditMascara(pai, id, estilo, std::make_unique<ModeloEditMascara>()) {}

    // Valid because both constructors accept only a ModeloEditMascara or a class derived from it.
    ModeloEditMascara& Mascara() { return static_cast<ModeloEditMascara&>(Modelo()); }
    void SetMascara(int tipoCritica, const std::string& mascara, int mostrar) {
        Mascara().SetMascara(tipoCritica, mascara, mostrar);
        Aplica();
    }
    void SetMascara(const std::string& mascara) {
        Mascara().SetMascara(mascara);
        Aplica();
    }
    // The masked SetText: shown unchanged, an empty text clears.
    void SetText(const std::string& texto) override {
        Mascara().SetText(texto);
        Aplica();
    }
    void SetTextEx(const std::string& texto) {
        Mascara().SetTextEx(texto);
        Aplica();
    }
    std::string GetTextEx() {
        Sincroniza();
        return Mascara().GetTextEx();
    }
    void SetTextTestando(const std::string& texto) {
        Mascara().SetTextTestando(texto);
        Aplica();
    }
    void ApagaConteudo() {
        Mascara().ApagaConteudo();
        Aplica();
    }
    int MascaraOk() {
        Sincroniza();
        return Mascara().MascaraOk();
    }

protected:
    // For subclasses with a model of their own, as the date edit does with ModeloEditData.
    // Ownership moves to the base, so modelo is empty in the body.
    CQHEditMascara(wxWindow* pai, wxWindowID id, long estilo,
                   std::unique_ptr<ModeloEditMascara> modelo)
        : CQHTecladoEdit(pai, id, estilo, std::move(modelo)) {
        // Shows the model's starting state before any setter is called.
        Aplica();
    }
};
