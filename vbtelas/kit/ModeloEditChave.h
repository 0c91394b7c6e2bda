#pragma once
// The typing model of the key edit: the text form of a 64-bit record key
// (short "######-######", long "########-######", or a barcode), checked
// for existence when the focus leaves, with a lookup on F4 and a label
// beside it. What a key means is given by a subclass through the hooks.

#include <cstdint>
#include <string>

#include "vbtelas/kit/ModeloEditMascara.h"

class ModeloEditChave : public ModeloEditMascara {
public:
    enum Estado : uint32_t { Encontrado = 0, NaoEncontrado = 1, Alterado = 2, Vazio = 3 };

    ModeloEditChave();

    // The hooks of the subclass.
    virtual void SetChave(uint64_t chave) = 0;
    virtual void OnConsulta() = 0;
    virtual bool Existe(const std::string& texto) = 0;
    virtual std::string GetStaticText() = 0;
    virtual void MandaMensagem() = 0;
    virtual std::string GetTextoDefault() const;

    // The data-access start: key 0, short-key mode, barcodes off.
    long OnInicializa();
    void SetText(const std::string& texto) override;
    void SetModoAtual(uint8_t modo);
    uint8_t GetModoAtual() const { return m_modo; }
    void UpdateMascara(bool limite);
    void SetStatic(uint32_t idRotulo) { m_idRotulo = idRotulo; }
    uint32_t GetStatic() const { return m_idRotulo; }
    // Validates a changed text first; the label text to show.
    void SetStaticText();
    const std::string& GetTextoRotulo() const { return m_textoRotulo; }
    // The lookup; true when the text changed (the focus then moves on).
    virtual bool FazConsulta();
    virtual bool ValidaValor();
    bool Consultando() const { return m_consultando; }
    uint32_t GetEstado() const { return m_estado; }
    // The control's text changed by the user (EN_UPDATE).
    void TextoAlterado() { m_estado = Alterado; }
    // Set by the subclass's SetChave.
    void SetEstado(uint32_t estado) { m_estado = estado; }

    uint64_t GetChaveAtual() const { return m_chaveAtual; }
    void SetChaveAtual(uint64_t chave) { m_chaveAtual = chave; }
    bool GetUsaBarras() const { return m_usaBarras; }
    void SetUsaBarras(bool usa) { m_usaBarras = usa; }
    bool GetValidarConteudo() const { return m_validarConteudo; }
    void SetValidarConteudo(bool validar) { m_validarConteudo = validar; }

    bool TeclaPressionada(uint32_t tecla, bool shift, bool ctrl) override;
    bool Caractere(uint32_t caractere) override;
    ResultadoFoco PerdeFoco(DestinoFoco destino, bool tab) override;
    // A double click: as F4.
    bool DuploClique();

private:
    uint32_t m_estado = Vazio;
    uint32_t m_idRotulo = 0;
    bool m_consultando = false;
    uint64_t m_chaveAtual = 0;
    uint8_t m_modo = 0;
    bool m_usaBarras = false;
    bool m_validarConteudo = true;
    std::string m_textoRotulo;
};
