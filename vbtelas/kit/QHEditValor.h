/*
 * Puts a window around ModeloEditValor, which holds the amount and its format. Calls that read the
 * amount or change how it is written run Sincroniza first, and those that change the amount or its
 * format end with Aplica. A new setter that alters the displayed text has to keep that order.
 */
#pragma once
// The value edit over ModeloEditValor: amounts in the Brazilian notation,
// given and taken as CURRENCY.

#include <memory>

#include "vbtelas/kit/ModeloEditValor.h"
#include "vbtelas/kit/QHTecladoEdit.h"

class CQHEditValor : public CQHTecladoEdit {
public:
    CQHEditValor(wxWindow* pai, wxWindowID id, long estilo = 0)
        : CQHTecladoEdit(pai, id, estilo, std::make_unique<ModeloEditValor>()) {}

    // The cast is unchecked and holds because the constructor installs a ModeloEditValor; putting
    // another model type in its place would make it undefined behaviour.
    ModeloEditValor& Valor() { return static_cast<ModeloEditValor&>(Modelo()); }
    // The focus flag goes in before the value, so the model takes the amount knowing the window's
    // present focus. There is no Sincroniza, as the new amount replaces the old one.
    void SetValor(CURRENCY valor) {
        Valor().temFoco = HasFocus();
        Valor().SetValor(valor);
        Aplica();
    }
    // Through the OLE conversion (VarCyFromR8).
    void SetValor(double valor) {
        // CURRENCY keeps four decimals, so 12.34567 becomes 12.3457, held as the integer 123457.
        Valor().temFoco = HasFocus();
        Valor().SetValor(valor);
        Aplica();
    }
    CQHEditValor& operator=(CURRENCY valor) {
        SetValor(valor);
        return *this;
    }
    CURRENCY GetValor() {
        Sincroniza();
        return Valor().GetValor();
    }
    CURRENCY GetValorComoCurrency() { return GetValor(); }
    long GetValorComoNumero() {
        Sincroniza();
        return Valor().GetValorComoNumero();
    }
    void SetDecimais(int decimais) {
        Sincroniza();
        Valor().SetDecimais(decimais);
        Aplica();
    }
    int GetDecimais() { return Valor().GetDecimais(); }
    // Goes straight to the model without Aplica, so this call does not itself refresh the window.
    void SetInteiros(int inteiros) { Valor().SetInteiros(inteiros); }
    int GetInteiros() { return Valor().GetInteiros(); }
    void SetPodeNegativo(bool pode) { Valor().SetPodeNegativo(pode); }
    void SetExcederDecimais(bool exceder) { Valor().SetExcederDecimais(exceder); }
    // A code, year or document number: no "." between thousands.
    void SetAgrupaMilhar(bool agrupa) {
        Sincroniza();
        Valor().SetAgrupaMilhar(agrupa);
        Aplica();
    }
    void SetOpcao(bool a, bool b, bool c) {
        Sincroniza();
        Valor().SetOpcao(a, b, c);
        Aplica();
    }
    void SetOpcaoEx(unsigned long opcao) {
        Sincroniza();
        Valor().SetOpcaoEx(opcao);
        Aplica();
    }
    bool TemModoDuasQuatroCasas() { return Valor().TemModoDuasQuatroCasas(); }
};
