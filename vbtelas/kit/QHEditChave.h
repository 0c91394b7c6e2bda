#pragma once
// The key edit: the text form of a 64-bit record key, checked when the
// focus leaves, with a lookup on F4 or a double click and a description
// label beside it. Abstract: a subclass says what a key means (SetChave,
// OnConsulta, Existe, GetStaticText, MandaMensagem).

#include <cstdint>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbtelas/kit/ModeloEditChave.h"
#include "vbtelas/kit/QHEditMascara.h"

class CQHEditChave : public CQHEditMascara, public CQHBaseParaRotinas {
public:
    CQHEditChave(wxWindow* pai, wxWindowID id, long estilo = 0);
    ~CQHEditChave() override;

    virtual void SetChave(uint64_t chave) = 0;
    virtual void OnConsulta() = 0;
    virtual bool Existe(const std::string& texto) = 0;
    virtual std::string GetStaticText() = 0;
    virtual void MandaMensagem() = 0;
    virtual std::string GetTextoDefault() { return Chave().ModeloEditChave::GetTextoDefault(); }

    ModeloEditChave& Chave() { return static_cast<ModeloEditChave&>(Modelo()); }
    void SetText(const std::string& texto) override;
    void SetModoAtual(uint8_t modo);
    uint8_t GetModoAtual() { return Chave().GetModoAtual(); }
    void SetStatic(uint32_t idRotulo) { Chave().SetStatic(idRotulo); }
    void SetStaticText();
    void FazConsulta();
    bool ValidaValor();
    uint64_t GetChaveAtual() { return Chave().GetChaveAtual(); }
    void SetChaveAtual(uint64_t chave) { Chave().SetChaveAtual(chave); }
    bool GetUsaBarras() { return Chave().GetUsaBarras(); }
    void SetUsaBarras(bool usa) { Chave().SetUsaBarras(usa); }
    bool GetValidarConteudo() { return Chave().GetValidarConteudo(); }
    void SetValidarConteudo(bool validar) { Chave().SetValidarConteudo(validar); }

protected:
    long OnInicializa() override;
    // F4: the lookup, the focus moving on when it changed the text.
    bool TeclaEspecial(uint32_t tecla) override;

private:
    class ModeloLigado;
    static std::unique_ptr<ModeloEditMascara> NovoModelo();
    // The label text into the label control.
    void MostraRotulo();
};
