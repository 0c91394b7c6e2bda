#pragma once
// The common logic of the lookup edits of one record class: SetPosicao and
// GetPosicao, Existe, the label, the not-found message and the lookup
// dialog over the edit's record list. Each edit names its data calls, texts,
// dialog id, message and fatal-error numbers through the hooks.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/ModeloEditConsulta.h"
#include "vbtelas/kit/RotinasTela.h"

// Fatal-error numbers of the find in GetPosicao, the lookup list and the find
// in Existe (0: a failure there is not fatal).
struct NumerosFataisConsulta {
    int32_t posicao;
    int32_t lista;
    int32_t existe;
};

template <class R>
class ModeloEditConsultaRegistro : public ModeloEditConsulta {
public:
    using Registro = R;

    void SetPosicao(uint32_t ponteiro) override {
        if (ponteiro == 0) {
            SetEstado(Vazio);
            SetTextoJanela("");
            SetStaticText();
            return;
        }
        R r;
        if (Le(ponteiro, &r) < 0) {
            SetEstado(Vazio);
            SetStaticText();
            return;
        }
        SetText(Codigo(r));
        SetEstado(Encontrado);
        SetStaticText();
    }

    // The record of the shown code (state 0 only; an empty one otherwise)
    // into the given object; its record pointer.
    uint32_t GetPosicao(R* registro) {
        R r;
        if (GetEstado() == Encontrado) {
            const long s = Procura(m_texto, &r, true);
            if (s < 0) {
                if (NumerosFatais().posicao) ReportaFalha(s, NumerosFatais().posicao, Fonte(), __LINE__);
                r = R();
            }
        }
        if (registro) *registro = r;
        return Ponteiro(r);
    }

    bool Existe(const std::string& texto) override {
        R r;
        const long s = Procura(texto, &r, false);
        if (s < 0) {
            if (NumerosFatais().existe) ReportaFalha(s, NumerosFatais().existe, Fonte(), __LINE__);
            return false;
        }
        return Aceita(r);
    }

    std::string GetStaticText() override {
        if (GetEstado() != Encontrado) return {};
        R r;
        if (GetPosicao(&r) == 0) return {};
        return Rotulo(r);
    }

    void MandaMensagem() override {
        MostraMensagem(nullptr, MensagemNaoEncontrado(), MB_OK | MB_ICONWARNING);
    }

    void OnConsulta() override {
        if (!PodeConsultar() || !CFabricaTelas::Existe(IdDialogo())) return;
        ConsultaTela consulta;
        const long s = Lista(consulta);
        if (s < 0) ReportaFalha(s, NumerosFatais().lista, Fonte(), __LINE__);
        if (AbreConsulta(IdDialogo(), consulta) == IDOK) {
            SetPosicao(consulta.ponteiroEscolhido);
            SetEstado(Encontrado);
        }
    }

protected:
    // The read of SetPosicao and the find of Existe (paraPosicao: the find of
    // GetPosicao); statuses of the facade.
    virtual long Le(uint32_t ponteiro, R* r) = 0;
    virtual long Procura(const std::string& texto, R* r, bool paraPosicao) = 0;
    // Whether a found record counts as existing.
    virtual bool Aceita(const R& r) { return Ponteiro(r) != 0; }
    virtual uint32_t Ponteiro(const R& r) const = 0;
    virtual std::string Codigo(const R& r) const = 0;
    virtual std::string Rotulo(const R& r) const = 0;
    virtual int32_t MensagemNaoEncontrado() const = 0;
    virtual NumerosFataisConsulta NumerosFatais() const = 0;
    virtual const char* Fonte() const = 0;
    virtual uint32_t IdDialogo() const = 0;
    // The records for the dialog into m_lista.
    virtual long Busca(T_Lista<R>* lista) = 0;
    // Fills what the dialog receives; the record list by default.
    virtual long Lista(ConsultaTela& consulta) {
        m_lista.RemoveTodos();
        const long s = Busca(&m_lista);
        consulta.lista = &m_lista;
        return s;
    }
    // False stops the lookup before anything is listed.
    virtual bool PodeConsultar() { return true; }

    T_Lista<R> m_lista;
};
