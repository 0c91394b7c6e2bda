#pragma once
// CQHControleComandos<T>: the shortcut map of one window of class T (a form
// view, a dialog, a tab page). The window binds each command to the control
// that runs it; the control's caption then shows the key, and a key found in
// the map runs the command's handler on the window.
//
// T supplies `std::unique_ptr<ControleDeComando> ControleComando(int id)`:
// its child with that id, or null when it has none (ControleComandoWx.h gives
// it for any wxWindow), so the map is tested without a display.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "vbnucleo/acesso/QHControleComandosBase.h"

// A child control as the shortcut map sees it.
class ControleDeComando : public BotaoComando {
public:
    // A greyed or hidden control's command does not run from its key.
    virtual bool AtivoEVisivel() const = 0;
};

template <class T>
class CQHControleComandos : public CQHControleComandosBase {
public:
    using Manipulador = void (T::*)();

    struct REG_KEY {
        uint8_t tecla = 0;         // Win32 virtual key
        uint8_t modificadores = 0; // 1 Shift, 2 Alt, 4 Ctrl
        bool operator<(const REG_KEY& outra) const {
            return std::pair(tecla, modificadores) < std::pair(outra.tecla, outra.modificadores);
        }
    };
    struct REG_COMANDO {
        T* dono = nullptr;
        Manipulador manipulador = nullptr;
        int idControle = 0;
    };

    // tela: the program's screen code (1 DAV, 2 service order, 3 pre-sale,
    // 4 summary map, 6 invoices, 7 point of sale).
    CQHControleComandos(T* dono, uint32_t tela) : m_dono(dono) { m_tela = tela; }

    // The map goes first: bindings are made again after a reload.
    long CarregaAtalhos() override {
        m_mapa.clear();
        return CQHControleComandosBase::CarregaAtalhos();
    }

    void AssociaComando(uint32_t comando, int idControle, Manipulador manipulador) {
        std::unique_ptr<ControleDeComando> controle =
            m_dono ? m_dono->ControleComando(idControle) : nullptr;
        RemoveStringAtalho(controle.get());
        // A base may hold a command twice (an older conversion added some
        // defaults again): the settings dialog shows and edits the last
        // record, so that is the key the screen takes.
        for (int i = m_atalhos.GetQuantidade() - 1; i >= 0; --i) {
            const CQHDadosAtalho& atalho = m_atalhos.GetRef(i);
            if (atalho.GetComando() != comando) continue;
            SetStringAtalho(controle.get(), atalho);
            const REG_COMANDO registro{m_dono, manipulador, idControle};
            m_mapa[REG_KEY{atalho.GetTecla(), atalho.GetModificador()}] = registro;
            // A digit also runs from the numeric pad.
            if (atalho.GetTecla() >= '0' && atalho.GetTecla() <= '9')
                m_mapa[REG_KEY{static_cast<uint8_t>(atalho.GetTecla() + 48),
                               atalho.GetModificador()}] = registro;
            return;
        }
    }

    bool ProcessaTecla(const MensagemTecla& mensagem) override {
        if (!m_dono || mensagem.tecla > 0xFF) return false;
        const auto tecla = static_cast<uint8_t>(mensagem.tecla);
        // The modifiers are a question to the display server: asked only for
        // a key of some shortcut (most keys typed are none).
        const auto primeira = m_mapa.lower_bound(REG_KEY{tecla, 0});
        if (primeira == m_mapa.end() || primeira->first.tecla != tecla) return false;
        auto achado = m_mapa.find(REG_KEY{tecla, GetModificadores()});
        if (achado == m_mapa.end()) return false;
        const REG_COMANDO& registro = achado->second;
        std::unique_ptr<ControleDeComando> controle =
            registro.dono->ControleComando(registro.idControle);
        if (controle && !controle->AtivoEVisivel()) return false;
        (registro.dono->*registro.manipulador)();
        return true;
    }

    T* GetDono() const { return m_dono; }

private:
    T* m_dono;
    std::map<REG_KEY, REG_COMANDO> m_mapa;
};
